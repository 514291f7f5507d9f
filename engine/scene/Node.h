// The scene-graph node: transform, children kept in z order, enter/exit,
// actions and schedules, and the per-frame update walk every game object
// gets its frame through.
#pragma once

#include <cstddef>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Mat4.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Action;
class Component;
class ComponentContainer;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    ~Node() override;
    virtual bool init();

    // --- transform -------------------------------------------------------
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }

    virtual void setAnchorPoint(const Vec2& p);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& s);
    const Size& getContentSize() const { return m_contentSize; }
    // Layers and scenes place their origin, not their anchor, at the position.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

    virtual void setScale(float s);
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }

    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    uint8_t getOpacity() const { return m_opacity; }
    virtual void setColor(const Color3B& color) { m_color = color; }
    const Color3B& getColor() const { return m_color; }

    Mat4 nodeToParentTransform() const;
    Mat4 parentToNodeTransform() const;
    Mat4 nodeToWorldTransform() const;
    Mat4 worldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The content rectangle in the parent's space.
    Rect boundingBox() const;

    // --- tree -----------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // Removes the child; with clean-up its actions, schedules and script
    // handlers stop. The node's reference to it is dropped either way.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return m_children; }
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    virtual void reorderChild(Node* child, int zOrder);
    // Stable sort by z-order; arrival order breaks ties.
    void sortAllChildren();
    bool isReorderDirty() const { return m_reorderChildDirty; }

    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    int getZOrder() const { return m_zOrder; }
    // Changes z and marks the parent's list for re-sorting.
    virtual void setZOrder(int zOrder);
    unsigned long getOrderOfArrival() const { return m_orderOfArrival; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    // --- lifecycle ------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit();
    bool isRunning() const { return m_running; }
    // Stops actions, schedules and script handlers of this node and below.
    virtual void cleanup();

    // --- actions (through the director's action manager) --------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag);
    size_t numberOfRunningActions() const;

    // --- scheduling (through the director's scheduler) ----------------
    // Registers update(dt) to run every frame at the given priority.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(std::function<void(float)> fn, const std::string& key, float interval = 0.f,
                  unsigned int repeat = Scheduler::kRepeatForever, float delay = 0.f);
    void scheduleOnce(std::function<void(float)> fn, const std::string& key, float delay);
    void unschedule(const std::string& key);
    void unscheduleAllSelectors();

    // --- per-frame walk -------------------------------------------------
    // The recursive walk: pause flag, negative-z children, script hooks,
    // doUpdate, remaining children, then removal of dead children.
    virtual void update(float dt);
    virtual bool getIsDead() { return m_isDead; }
    virtual void setIsDead(bool dead) { m_isDead = dead; }
    virtual bool getIsPauseUpdate() { return m_isPauseUpdate; }
    virtual void setIsPauseUpdate(bool paused) { m_isPauseUpdate = paused; }
    // The node's own per-frame step; empty here.
    virtual void doUpdate(float dt);

    // Script hooks run in step 3 of the walk. Handlers are registry
    // references owned by the script engine and released with the node.
    void registerScriptUpdateHandler(int handler);
    void unregisterScriptUpdateHandler();
    int getScriptUpdateHandler() const { return m_scriptUpdateHandler; }
    void addEnterFrameListener(int handler);
    void removeEnterFrameListener(int handler);
    const std::vector<int>& getEnterFrameListeners() const { return m_enterFrameListeners; }
    // Script handler told of enter/exit/cleanup ("enter", "exit", "cleanup").
    void registerScriptNodeEventHandler(int handler);
    void unregisterScriptNodeEventHandler();
    bool addComponent(Component* component);
    bool removeComponent(const std::string& name);
    Component* getComponent(const std::string& name) const;
    ComponentContainer* getComponentContainer() const { return m_components; }

    // --- drawing --------------------------------------------------------
    // Sorts children where needed and, when a GL context is live, draws:
    // negative-z children, the node itself, the rest.
    virtual void visit();
    // Draws this node alone with the modelview on top of the matrix stack.
    virtual void draw() {}
    // Nodes in this subtree, for statistics.
    size_t countNodes() const;

protected:
    Node();
    // Runs after this node got a new parent or lost its parent; nothing
    // here. For caches of derived state that depends on the parent.
    virtual void parentChanged() {}

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    float m_rotation = 0.f;
    bool m_visible = true;
    bool m_ignoreAnchorPointForPosition = false;
    uint8_t m_opacity = 255;
    Color3B m_color;

    std::vector<Node*> m_children;
    Node* m_parent = nullptr;
    int m_tag = kInvalidTag;
    int m_zOrder = 0;
    unsigned long m_orderOfArrival = 0;
    bool m_reorderChildDirty = false;
    bool m_running = false;
    void* m_userData = nullptr;

private:
    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, size_t index, bool cleanup);
    void releaseScriptHandlers();

    int m_scriptUpdateHandler = 0;
    int m_scriptNodeEventHandler = 0;
    std::vector<int> m_enterFrameListeners;
    ComponentContainer* m_components = nullptr;

    bool m_isDead;
    bool m_isPauseUpdate;
};

}  // namespace engine
