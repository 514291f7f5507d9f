/*
 * Feeds touches from the dispatcher to a script handler and keeps the layer's registration in line
 * with its state. The layer is registered while touch is enabled and the node is running: onEnter
 * and onExit follow the running state, and the setters register again when a setting changes in
 * between. Touch callbacks go through scriptTouch when a handler reference is set; otherwise they
 * do nothing, which leaves them to subclass overrides.
 */
#include "engine/scene/Layer.h"

#include "engine/base/ScriptEngine.h"
#include "engine/core/Director.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

Layer* Layer::create()
{
    auto* l = new Layer();
    l->init();
    return autoreleased(l);
}

Layer::~Layer()
{
    unregisterFromTouchDispatcher();
    unregisterScriptTouchHandler();
}

bool Layer::init()
{
    // With a 960x640 window the anchor is (480, 320). Ignoring it for position puts the unscaled,
    // unrotated layer's lower-left corner at its position, while scaling and rotation still work
    // about the centre.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::registerWithTouchDispatcher()
{
    TouchDispatcher* d = Director::getInstance()->getTouchDispatcher();
    // Removed first, so registering again replaces the old entry and its settings instead of
    // adding a second one.
    d->removeDelegate(this);
    if (m_touchMode == TouchMode::AllAtOnce)
        d->addStandardDelegate(this, m_touchPriority);
    else
        d->addTargetedDelegate(this, m_touchPriority, m_swallowsTouches);
}

void Layer::unregisterFromTouchDispatcher()
{
    if (TouchDispatcher* d = Director::getInstance()->getTouchDispatcher()) d->removeDelegate(this);
}

void Layer::setTouchEnabled(bool enabled)
{
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    // A layer that is not running just stores the flag; onEnter registers it later.
    if (!m_running) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        unregisterFromTouchDispatcher();
}

void Layer::setTouchMode(TouchMode mode)
{
    if (m_touchMode == mode) return;
    m_touchMode = mode;
    if (m_touchEnabled && m_running) registerWithTouchDispatcher();
}

void Layer::setTouchPriority(int priority)
{
    if (m_touchPriority == priority) return;
    m_touchPriority = priority;
    if (m_touchEnabled && m_running) registerWithTouchDispatcher();
}

void Layer::setSwallowsTouches(bool swallows)
{
    // In all-at-once mode the flag is stored but not passed to the dispatcher.
    m_swallowsTouches = swallows;
    if (m_touchEnabled && m_running) registerWithTouchDispatcher();
}

void Layer::registerScriptTouchHandler(int handler, bool allAtOnce, int priority, bool swallows)
{
    // Gives the previous reference back before it is overwritten. Touch is not enabled here; that
    // stays with setTouchEnabled.
    unregisterScriptTouchHandler();
    m_scriptTouchHandler = handler;
    m_touchMode = allAtOnce ? TouchMode::AllAtOnce : TouchMode::OneByOne;
    m_touchPriority = priority;
    m_swallowsTouches = swallows;
    if (m_touchEnabled && m_running) registerWithTouchDispatcher();
}

void Layer::unregisterScriptTouchHandler()
{
    if (m_scriptTouchHandler)
        if (ScriptEngine* se = ScriptEngineManager::getInstance()->getScriptEngine()) se->removeScriptHandler(m_scriptTouchHandler);
    m_scriptTouchHandler = 0;
}

void Layer::onEnter()
{
    if (m_touchEnabled) registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit()
{
    if (m_touchEnabled) unregisterFromTouchDispatcher();
    Node::onExit();
}

int Layer::scriptTouch(const char* phase, const std::vector<Touch*>& touches)
{
    ScriptEngine* se = ScriptEngineManager::getInstance()->getScriptEngine();
    // Without a script engine the 0 makes onTouchBegan return false.
    if (!se) return 0;
    return se->executeTouchEvent(m_scriptTouchHandler, phase, touches, m_touchMode == TouchMode::AllAtOnce);
}

void Layer::onTouchesBegan(const std::vector<Touch*>& touches)
{
    if (m_scriptTouchHandler) scriptTouch("began", touches);
}

void Layer::onTouchesMoved(const std::vector<Touch*>& touches)
{
    if (m_scriptTouchHandler) scriptTouch("moved", touches);
}

void Layer::onTouchesEnded(const std::vector<Touch*>& touches)
{
    if (m_scriptTouchHandler) scriptTouch("ended", touches);
}

void Layer::onTouchesCancelled(const std::vector<Touch*>& touches)
{
    if (m_scriptTouchHandler) scriptTouch("cancelled", touches);
}

bool Layer::onTouchBegan(Touch* touch)
{
    if (m_scriptTouchHandler) return scriptTouch("began", {touch}) != 0;
    return false;
}

void Layer::onTouchMoved(Touch* touch)
{
    if (m_scriptTouchHandler) scriptTouch("moved", {touch});
}

void Layer::onTouchEnded(Touch* touch)
{
    if (m_scriptTouchHandler) scriptTouch("ended", {touch});
}

void Layer::onTouchCancelled(Touch* touch)
{
    if (m_scriptTouchHandler) scriptTouch("cancelled", {touch});
}

}  // namespace engine
