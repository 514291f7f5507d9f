#include "app/LinkBinding.h"

extern "C" {
#include <lua.h>
}
#include <tolua++.h>

#include "app/Link.h"
#include "engine/base/Log.h"

int LinkBinding::deleteInstance(lua_State* L)
{
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "Link", 0, &err) || !tolua_isnoobj(L, 2, &err)) {
        tolua_error(L, "#ferror in function 'delete'.", &err);
        return 0;
    }
    Link* self = static_cast<Link*>(tolua_tousertype(L, 1, 0));
    if (!self) {
        tolua_error(L, "invalid 'self' in function 'delete'", nullptr);
        return 0;
    }
    if (self == Link::getInstance()) {
        engine::log("Link", "delete of the Link singleton ignored");
        return 0;
    }
    delete self;
    return 0;
}
