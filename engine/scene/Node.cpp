/*
 * Implements the scene tree: nodes with a transform that own their children by reference count and
 * are updated and drawn by recursive walks. Adding and removing keep the child list, the child's
 * parent pointer and the list's reference in step. Entering and exiting pass down the tree and
 * resume or pause the timers and actions held for a node by the scheduler and action manager.
 * Children are sorted by z when a visible node is visited; both walks split the list at z 0 and
 * handle the node itself in between. Script handlers are integer references, 0 meaning none.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/ScriptEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/render/GLContext.h"
#include "engine/render/MatrixStack.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentContainer.h"

namespace engine {

namespace {
// Shared by the whole program. addChild and reorderChild take the next number, so among siblings
// of equal z the later one sorts, and draws, on top.
unsigned long g_globalOrderOfArrival = 1;
constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.f;
}  // namespace

Node::Node()
{
    // The walk's flags start clear once everything else is set up.
    m_isDead = false;
    m_isPauseUpdate = false;
}

Node::~Node()
{
    // A node freed without cleanup() (never entered, or taken out without
    // it) must not leave its update and timers to a later node at the same
    // address, nor keep what their functions hold.
    if (Director* director = Director::existingInstance())
        if (Scheduler* scheduler = director->getScheduler()) scheduler->unscheduleAllForTarget(this);
    releaseScriptHandlers();
    // Deleting the container runs onRemove on the remaining components. The derived parts of this
    // node are already destroyed by then, so a hook sees its owner as a plain Node.
    delete m_components;
    for (Node* child : m_children) {
        // A child that someone else still holds lives on as a root. Its parent pointer must be
        // cleared, or nodeToWorldTransform would follow it into freed memory. The release comes
        // last because it may free the child.
        child->m_parent = nullptr;
        child->parentChanged();
        child->release();
    }
}

Node* Node::create()
{
    auto* n = new Node();
    n->init();
    return autoreleased(n);
}

bool Node::init() { return true; }

// --- transform -----------------------------------------------------------

void Node::setPosition(const Vec2& p) { m_position = p; }
void Node::setAnchorPoint(const Vec2& p) { m_anchorPoint = p; }
void Node::setContentSize(const Size& s) { m_contentSize = s; }
// When set, the position places the corner of the unscaled, unrotated node instead of its anchor
// point; scaling and rotation still work about the anchor.
void Node::setIgnoreAnchorPointForPosition(bool ignore) { m_ignoreAnchorPointForPosition = ignore; }
void Node::setScale(float s) { m_scaleX = m_scaleY = s; }
void Node::setScaleX(float s) { m_scaleX = s; }
void Node::setScaleY(float s) { m_scaleY = s; }
void Node::setRotation(float degrees) { m_rotation = degrees; }

// The anchor is a fraction of the content size: (0.5, 0.5) on a 200x100 node gives (100, 50).
Vec2 Node::getAnchorPointInPoints() const
{
    return Vec2(m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height);
}

// Built anew from the fields on each call, so setters have no cache to invalidate. Example:
// position (100, 50), size 40x20, anchor (0.5, 0.5), scale 2 and no rotation give a = d = 2, tx =
// 100 - 2 * 20 = 60 and ty = 50 - 2 * 10 = 30, which maps the centre (20, 10) to (100, 50).
Mat4 Node::nodeToParentTransform() const
{
    Vec2 anchor = getAnchorPointInPoints();
    float x = m_position.x;
    float y = m_position.y;
    if (m_ignoreAnchorPointForPosition) {
        x += anchor.x;
        y += anchor.y;
    }
    // Clockwise rotation in a y-up space.
    float radians = -m_rotation * kDegreesToRadians;
    float c = 1.f, s = 0.f;
    if (m_rotation != 0.f) {
        c = std::cos(radians);
        s = std::sin(radians);
    }
    // Scale applies before rotation. (a, b) is where the node's x axis goes and (cc, d) its y
    // axis: at 90 degrees s is -1, so the x axis points down and the y axis right.
    float a = c * m_scaleX;
    float b = s * m_scaleX;
    float cc = -s * m_scaleY;
    float d = c * m_scaleY;
    // Translate so the anchor point lands on the position.
    float tx = x - (a * anchor.x + cc * anchor.y);
    float ty = y - (b * anchor.x + d * anchor.y);
    return Mat4::fromAffine(a, b, cc, d, tx, ty);
}

// Needs non-zero scales: a zero scale flattens the matrix, which then has no inverse.
Mat4 Node::parentToNodeTransform() const { return nodeToParentTransform().inverseAffine2D(); }

Mat4 Node::nodeToWorldTransform() const
{
    Mat4 t = nodeToParentTransform();
    // Ancestors multiply from the left, so a point passes through this node's transform first and
    // the root's last.
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->nodeToParentTransform() * t;
    return t;
}

Mat4 Node::worldToNodeTransform() const { return nodeToWorldTransform().inverseAffine2D(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return worldToNodeTransform().transformPoint(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return nodeToWorldTransform().transformPoint(nodePoint); }

// Measured from the anchor point instead of the lower-left corner: on a 40x20 node with a centred
// anchor, the corner itself reads (-20, -10).
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// The upright box around the node's own content, in the parent's space; children are not counted.
// A 40x20 node rotated by 90 degrees gives a box 20 wide and 40 high.
Rect Node::boundingBox() const
{
    Mat4 t = nodeToParentTransform();
    Vec2 corners[4] = {t.transformPoint(Vec2(0, 0)), t.transformPoint(Vec2(m_contentSize.width, 0)),
                       t.transformPoint(Vec2(0, m_contentSize.height)),
                       t.transformPoint(Vec2(m_contentSize.width, m_contentSize.height))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    // All four corners are needed, since rotation or a negative scale can make a different one the
    // extreme.
    for (auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// --- tree ----------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->m_zOrder : 0, child ? child->m_tag : kInvalidTag); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->m_tag : kInvalidTag); }

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (!child) return;
    if (child->m_parent) {
        log("node", "addChild: the node already has a parent; remove it from there first");
        return;
    }
    // The search starts at this node, so adding a node to itself is refused too. A cycle would
    // make the parent walks and the recursive walks endless.
    for (const Node* n = this; n; n = n->m_parent) {
        if (n == child) {
            log("node", "addChild: a node cannot be added below itself");
            return;
        }
    }
    // This reference belongs to the child list. It is given back by detachChild,
    // removeAllChildrenWithCleanup or the destructor.
    child->retain();
    insertChild(child, zOrder);
    child->m_tag = tag;
    child->m_parent = this;
    child->parentChanged();
    child->m_orderOfArrival = g_globalOrderOfArrival++;
    // The links are complete before the entry hooks run. If this node is not running, its own
    // onEnter will enter the child later.
    if (m_running) {
        // Its entry may take it straight out again.
        child->retain();
        child->onEnter();
        child->onEnterTransitionDidFinish();
        child->release();
    }
}

// Takes no reference and sets no parent; addChild does both around this call.
void Node::insertChild(Node* child, int zOrder)
{
    // Appended; the next visit sorts, so updates see arrival order until then.
    m_reorderChildDirty = true;
    m_children.push_back(child);
    child->m_zOrder = zOrder;
}

// Without cleanup the child keeps its actions and timers, paused by onExit if it was running, so
// it can be added again and carry on. A pointer that is not in the list is compared but never
// dereferenced.
void Node::removeChild(Node* child, bool cleanup)
{
    if (!child) return;
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    detachChild(child, static_cast<size_t>(it - m_children.begin()), cleanup);
}

void Node::detachChild(Node* child, size_t index, bool cleanup)
{
    // Both are held through the hooks, which may run scripts. A hook may
    // remove the child itself: that removal released the list's reference,
    // and this one has nothing left to do.
    retain();
    child->retain();
    // Exit and cleanup run while the child is still linked, so their handlers can reach the
    // parent.
    if (m_running) child->onExit();
    if (cleanup) child->cleanup();
    if (child->m_parent == this) {
        // The hooks may have changed the list. With A, B, C and C leaving from index 2, a handler
        // that removes A moves C to index 1, so the position is looked up again.
        if (index >= m_children.size() || m_children[index] != child) {
            auto it = std::find(m_children.begin(), m_children.end(), child);
            index = static_cast<size_t>(it - m_children.begin());
        }
        if (index < m_children.size()) {
            child->m_parent = nullptr;
            child->parentChanged();
            m_children.erase(m_children.begin() + static_cast<long>(index));
            child->release();
        }
    }
    child->release();
    release();
}

// Takes out the first match alone; other children with the same tag stay.
void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    retain();
    std::vector<Node*> children;
    // The list is emptied before any hook runs. A handler's removeChild on one of these children
    // then finds nothing, so this loop releases each once, and children added by a handler go into
    // the new list and stay.
    children.swap(m_children);
    for (Node* child : children) {
        if (m_running) child->onExit();
        if (cleanup) child->cleanup();
        child->m_parent = nullptr;
        child->parentChanged();
        child->release();
    }
    release();
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    // The parent's reference may be the last one, so a caller that goes on using this node must
    // hold its own.
    if (m_parent) m_parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const
{
    // Looks at direct children in list order, so with duplicate tags the result can change after a
    // sort.
    for (Node* child : m_children)
        if (child->m_tag == tag) return child;
    return nullptr;
}

void Node::reorderChild(Node* child, int zOrder)
{
    if (!child) return;
    if (child->m_parent != this) {
        log("node", "reorderChild: not a child of this node");
        return;
    }
    m_reorderChildDirty = true;
    // A new number is taken even for an unchanged z, which moves the child above its equals: with
    // A at 5 and B at 6, reordering A makes it 7 and it draws after B.
    child->m_orderOfArrival = g_globalOrderOfArrival++;
    child->m_zOrder = zOrder;
}

void Node::setZOrder(int zOrder)
{
    if (m_parent) {
        m_parent->reorderChild(this, zOrder);
    } else {
        // Without a parent there is nothing to sort; the value is used when addChild is called
        // without a z.
        m_zOrder = zOrder;
    }
}

void Node::sortAllChildren()
{
    if (!m_reorderChildDirty) return;
    // Insertion sort: stable, in place (std::stable_sort takes a buffer
    // from the heap), and linear for a list that was sorted before a few
    // children arrived at its end or changed z.
    auto before = [](const Node* a, const Node* b) {
        if (a->m_zOrder != b->m_zOrder) return a->m_zOrder < b->m_zOrder;
        // Breaks ties by number and not by list position, because reorderChild renumbers a child
        // without moving it.
        return a->m_orderOfArrival < b->m_orderOfArrival;
    };
    for (size_t i = 1; i < m_children.size(); ++i) {
        Node* child = m_children[i];
        size_t j = i;
        // For z values 0, 1, 2, -1 the first three stay put, then -1 shifts them up one slot each
        // and lands at the front.
        for (; j > 0 && before(child, m_children[j - 1]); --j) m_children[j] = m_children[j - 1];
        m_children[j] = child;
    }
    m_reorderChildDirty = false;
}

// --- lifecycle -----------------------------------------------------------

// The lifecycle walks below keep the node alive: a script handler (or a
// stopped action that held the last reference) may free it half-way.

void Node::onEnter()
{
    retain();
    // Set before the children enter, so that addChild called from one of their hooks enters the
    // new child at once.
    m_running = true;
    // Children added during a child's entry are entered by addChild.
    for (size_t i = 0; i < m_children.size(); ++i) {
        Node* child = m_children[i];
        // The test skips a child that addChild has already entered.
        if (!child->m_running) child->onEnter();
    }
    Director* director = Director::getInstance();
    // Undoes the pause from onExit and starts what was scheduled or run while the node was not
    // running. The children have entered by now, and the script's enter event comes last.
    director->getScheduler()->resumeTarget(this);
    director->getActionManager()->resumeTarget(this);
    if (m_scriptNodeEventHandler)
        if (ScriptEngine* se = ScriptEngineManager::getInstance()->getScriptEngine())
            se->executeNodeEvent(m_scriptNodeEventHandler, this, "enter");
    release();
}

void Node::onExit()
{
    retain();
    Director* director = Director::getInstance();
    director->getScheduler()->pauseTarget(this);
    director->getActionManager()->pauseTarget(this);
    // Cleared before the script event, so a child added by the exit handler is not entered under a
    // node that is leaving.
    m_running = false;
    if (m_scriptNodeEventHandler)
        if (ScriptEngine* se = ScriptEngineManager::getInstance()->getScriptEngine())
            se->executeNodeEvent(m_scriptNodeEventHandler, this, "exit");
    // A handler may remove a sibling: walk a snapshot, and still exit a
    // child that left meanwhile, since no running parent exited it.
    std::vector<Node*> children = m_children;
    for (Node* child : children) child->retain();
    for (Node* child : children)
        if (child->m_running) child->onExit();
    for (Node* child : children) child->release();
    release();
}

void Node::cleanup()
{
    retain();
    // Unlike onExit, which pauses them, this drops the node's actions and timers for good. The
    // script handlers stay registered until they are replaced or the node is destroyed, so the
    // cleanup event can still fire.
    stopAllActions();
    unscheduleAllSelectors();
    if (m_scriptNodeEventHandler)
        if (ScriptEngine* se = ScriptEngineManager::getInstance()->getScriptEngine())
            se->executeNodeEvent(m_scriptNodeEventHandler, this, "cleanup");
    // A handler may remove a sibling: walk a snapshot of the children that
    // are still ours when their turn comes.
    std::vector<Node*> children = m_children;
    for (Node* child : children) child->retain();
    for (Node* child : children)
        if (child->m_parent == this) child->cleanup();
    for (Node* child : children) child->release();
    release();
}

void Node::releaseScriptHandlers()
{
    ScriptEngine* se = ScriptEngineManager::getInstance()->getScriptEngine();
    // Takes the field by reference and zeroes it even when there is no script engine, so a
    // reference is not given back twice.
    auto drop = [se](int& handler) {
        if (handler && se) se->removeScriptHandler(handler);
        handler = 0;
    };
    drop(m_scriptUpdateHandler);
    drop(m_scriptNodeEventHandler);
    for (int& h : m_enterFrameListeners) drop(h);
    m_enterFrameListeners.clear();
}

// --- actions -------------------------------------------------------------

Action* Node::runAction(Action* action)
{
    if (!action) return nullptr;
    // The last argument starts the action paused on a node that is not running; onEnter resumes
    // it.
    Director::getInstance()->getActionManager()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { Director::getInstance()->getActionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager()->removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) { return Director::getInstance()->getActionManager()->getActionByTag(tag, this); }

size_t Node::numberOfRunningActions() const
{
    return Director::getInstance()->getActionManager()->numberOfRunningActionsInTarget(this);
}

// --- scheduling ----------------------------------------------------------

void Node::scheduleUpdateWithPriority(int priority)
{
    // The function holds a bare pointer to this node and no reference, so the node can still be
    // freed; the destructor unschedules it.
    Director::getInstance()->getScheduler()->scheduleUpdate(this, priority, !m_running,
                                                            [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { Director::getInstance()->getScheduler()->unscheduleUpdate(this); }

// The key together with this node identifies the timer, and unschedule needs the same key.
void Node::schedule(std::function<void(float)> fn, const std::string& key, float interval, unsigned int repeat, float delay)
{
    Director::getInstance()->getScheduler()->schedule(std::move(fn), this, key, interval, repeat, delay, !m_running);
}

void Node::scheduleOnce(std::function<void(float)> fn, const std::string& key, float delay)
{
    // An interval and repeat of 0 give a single call after the delay.
    Director::getInstance()->getScheduler()->schedule(std::move(fn), this, key, 0.f, 0, delay, !m_running);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler()->unschedule(key, this); }

void Node::unscheduleAllSelectors() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

// --- the update walk -----------------------------------------------------

void Node::update(float dt)
{
    // Pausing stops the whole subtree, including the removal of dead children at the end.
    if (m_isPauseUpdate) return;
    // A step may take this node out of its parent and drop its last
    // reference; it stays alive until its own walk is over.
    retain();

    size_t i = 0;
    for (; i < m_children.size(); ++i) {
        Node* child = m_children[i];
        // Children with negative z go before this node. The split trusts the list order, so a
        // negative child appended since the last sort is updated in the second loop instead.
        if (child->m_zOrder >= 0) break;
        child->update(dt);
    }

    if (m_scriptUpdateHandler || !m_enterFrameListeners.empty()) {
        if (ScriptEngine* se = ScriptEngineManager::getInstance()->getScriptEngine()) {
            if (m_scriptUpdateHandler) se->executeNodeUpdate(m_scriptUpdateHandler, this, dt);
            // A listener may remove listeners; walk a copy.
            if (!m_enterFrameListeners.empty()) {
                std::vector<int> listeners = m_enterFrameListeners;
                for (int h : listeners) se->executeEnterFrame(h, this, dt);
            }
        }
    }
    if (m_components && !m_components->isEmpty()) m_components->visit(dt);

    // The subclass's own step, after scripts and components and before the children with z of 0 or
    // more.
    doUpdate(dt);

    for (; i < m_children.size(); ++i) m_children[i]->update(dt);

    // Dead children leave after the updates, with cleanup. Going backwards, a removal shifts just
    // the entries already checked; the size test covers handlers that remove further children
    // meanwhile.
    for (size_t k = m_children.size(); k-- > 0;) {
        if (k >= m_children.size()) continue;
        Node* child = m_children[k];
        if (child->getIsDead()) removeChild(child, true);
    }
    release();
}

void Node::doUpdate(float dt) { (void)dt; }

void Node::registerScriptUpdateHandler(int handler)
{
    // The old reference is given back first; the new one then belongs to this node until it is
    // replaced or the node is destroyed.
    unregisterScriptUpdateHandler();
    m_scriptUpdateHandler = handler;
}

void Node::unregisterScriptUpdateHandler()
{
    if (m_scriptUpdateHandler)
        if (ScriptEngine* se = ScriptEngineManager::getInstance()->getScriptEngine()) se->removeScriptHandler(m_scriptUpdateHandler);
    m_scriptUpdateHandler = 0;
}

void Node::addEnterFrameListener(int handler)
{
    // 0 stands for no handler and is not stored. Listeners run in order of addition, after the
    // node's update handler.
    if (handler) m_enterFrameListeners.push_back(handler);
}

void Node::removeEnterFrameListener(int handler)
{
    auto it = std::find(m_enterFrameListeners.begin(), m_enterFrameListeners.end(), handler);
    // A reference that is not in the list does not belong to this node, so it is not given back to
    // the engine.
    if (it == m_enterFrameListeners.end()) return;
    m_enterFrameListeners.erase(it);
    if (ScriptEngine* se = ScriptEngineManager::getInstance()->getScriptEngine()) se->removeScriptHandler(handler);
}

void Node::registerScriptNodeEventHandler(int handler)
{
    unregisterScriptNodeEventHandler();
    m_scriptNodeEventHandler = handler;
}

void Node::unregisterScriptNodeEventHandler()
{
    if (m_scriptNodeEventHandler)
        if (ScriptEngine* se = ScriptEngineManager::getInstance()->getScriptEngine())
            se->removeScriptHandler(m_scriptNodeEventHandler);
    m_scriptNodeEventHandler = 0;
}

bool Node::addComponent(Component* component)
{
    // The container is made on first use, so nodes without components carry just a null pointer.
    if (!m_components) m_components = new ComponentContainer(this);
    return m_components->add(component);
}

bool Node::removeComponent(const std::string& name) { return m_components && m_components->remove(name); }

Component* Node::getComponent(const std::string& name) const { return m_components ? m_components->get(name) : nullptr; }

// --- drawing -------------------------------------------------------------

void Node::visit()
{
    // Hides the subtree as well and leaves the list unsorted; update does not look at visibility.
    if (!m_visible) return;
    sortAllChildren();
    if (!GLContext::isAvailable()) {
        // Headless: keep the order current, skip the matrices.
        for (size_t k = 0; k < m_children.size(); ++k) m_children[k]->visit();
        return;
    }
    MatrixStack& mv = MatrixStack::modelView();
    // The transform stays on the stack for the children, which multiply theirs onto it. The pop at
    // the end must match, or later siblings would inherit this node's matrix.
    mv.push();
    mv.multiply(nodeToParentTransform());
    size_t i = 0;
    for (; i < m_children.size(); ++i) {
        Node* child = m_children[i];
        // Negative z draws behind this node: children at -1, 0 and 3 give the order -1, the node
        // itself, 0, 3.
        if (child->m_zOrder >= 0) break;
        child->visit();
    }
    draw();
    for (; i < m_children.size(); ++i) m_children[i]->visit();
    mv.pop();
}

size_t Node::countNodes() const
{
    // Starts at 1 for the node itself, so a node with two leaf children gives 3.
    size_t n = 1;
    for (Node* child : m_children) n += child->countNodes();
    return n;
}

}  // namespace engine
