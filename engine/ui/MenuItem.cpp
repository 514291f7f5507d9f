/*
 * Implements the base menu entry: its state flags, its C++ callback and its script tap handler.
 * The item owns the handler reference and gives it back on replacement, on unregistering and in
 * the destructor. A handler of 0 means none.
 */
#include "engine/ui/MenuItem.h"

#include "engine/base/ScriptEngine.h"

namespace engine {

MenuItem* MenuItem::create() { return create(nullptr); }

MenuItem* MenuItem::create(Callback callback)
{
    auto* item = new MenuItem();
    item->initWithCallback(std::move(callback));
    return autoreleased(item);
}

MenuItem::~MenuItem() { unregisterScriptTapHandler(); }

bool MenuItem::initWithCallback(Callback callback)
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_callback = std::move(callback);
    return true;
}

void MenuItem::registerScriptTapHandler(int handler)
{
    unregisterScriptTapHandler();
    m_scriptTapHandler = handler;
}

void MenuItem::unregisterScriptTapHandler()
{
    // Without a script engine there is nobody to release the reference to, and just the field is
    // reset.
    if (m_scriptTapHandler)
        if (ScriptEngine* se = ScriptEngineManager::getInstance()->getScriptEngine()) se->removeScriptHandler(m_scriptTapHandler);
    m_scriptTapHandler = 0;
}

void MenuItem::activate()
{
    if (!m_enabled) return;
    // Either call-back may replace the other, or drop the last reference
    // to this item by removing it from its menu.
    retain();
    // Calling a local copy keeps the running function alive if it replaces m_callback.
    Callback callback = m_callback;
    if (callback) callback(this);
    // Read after the C++ callback, so a handler changed or removed there is respected.
    int handler = m_scriptTapHandler;
    if (handler)
        if (ScriptEngine* se = ScriptEngineManager::getInstance()->getScriptEngine()) se->executeCallFunc(handler, this);
    release();
}

void MenuItem::selected() { m_selected = true; }

void MenuItem::unselected() { m_selected = false; }

void MenuItem::setEnabled(bool enabled) { m_enabled = enabled; }

// Position (100, 50), anchor in points (20, 10), size 40 by 20 and scale 2 give origin (60, 30)
// and size 80 by 40.
Rect MenuItem::rect() const
{
    Vec2 anchor = getAnchorPointInPoints();
    return Rect(m_position.x - anchor.x * m_scaleX, m_position.y - anchor.y * m_scaleY, m_contentSize.width * m_scaleX,
                m_contentSize.height * m_scaleY);
}

}  // namespace engine
