// The world manager's side of the three special moves: the sword show of
// DuGuJiuJian and the palm prints of RuLaiShenZhang.
#include "world/GameObjManager.h"

void GameObjManager::duGuJiuJian_Open()
{
    // the sword show comes with the special moves
}

void GameObjManager::createDuGuJiuJian(engine::Node*, void*)
{
    // comes with the special moves
}

void GameObjManager::createDuGuJiuJian_ZunBei(engine::Node*, void*)
{
    // comes with the special moves
}

void GameObjManager::createDuGuJiuJian_Xian(engine::Node*, void*)
{
    // comes with the special moves
}

void GameObjManager::ruLaiShenZhang(engine::Node*, void*)
{
    // comes with the special moves
}

void GameObjManager::ruLaiShenZhang_2(engine::Node*, void*)
{
    // comes with the special moves
}
