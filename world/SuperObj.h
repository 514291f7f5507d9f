// Base of every game object: four identifiers (kept for identification by
// class; nothing assigns them) and the state protocol, whose entry action
// doSetState runs once per change.
#pragma once

#include "engine/scene/Node.h"
#include "world/ObjectState.h"

class SuperObj : public engine::Node {
public:
    virtual int getLayerId() { return m_LayerId; }
    virtual void setLayerId(int id) { m_LayerId = id; }
    virtual int getClassId() { return m_ClassId; }
    virtual void setClassId(int id) { m_ClassId = id; }
    virtual int getSubClassId() { return m_SubClassId; }
    virtual void setSubClassId(int id) { m_SubClassId = id; }
    virtual int getId() { return m_Id; }
    virtual void setId(int id) { m_Id = id; }
    // The entry action of state s; empty here.
    virtual void doSetState(int s);

    int getState() const { return m_State; }
    // Only a real change runs the entry action.
    void setState(int s);
    // Always runs the entry action, also for the current state.
    void setStateDirect(int s);

    // Position in the parent (the play-field layer).
    void moveX(float dx);
    void moveY(float dy);
    void moveXY(float dx, float dy);

    // Contact watch: an object that many others test contacts against
    // every frame (the monsters) is watched, and each change of its state,
    // transform, parent or body radius counts up one shared epoch. While
    // the epoch stands still, what a cache read from watched objects is
    // still what they hold.
    void setContactWatched(bool watched) { m_ContactWatched = watched; }
    static unsigned long contactEpoch() { return s_ContactEpoch; }

    void setPosition(const engine::Vec2& p) override;
    using engine::Node::setPosition;
    void setAnchorPoint(const engine::Vec2& p) override;
    void setContentSize(const engine::Size& s) override;
    void setScale(float s) override;
    void setScaleX(float s) override;
    void setScaleY(float s) override;
    void setRotation(float degrees) override;

protected:
    SuperObj() = default;
    void parentChanged() override { contactChanged(); }
    void contactChanged()
    {
        if (m_ContactWatched) ++s_ContactEpoch;
    }

private:
    int m_LayerId = 0;
    int m_ClassId = 0;
    int m_SubClassId = 0;
    int m_Id = 0;
    int m_State = ObjectState::None;
    bool m_ContactWatched = false;
    static unsigned long s_ContactEpoch;
};
