// Runs a list of commands one after the other, each taking as many
// updateCmd steps as it needs; subclasses say how a command starts and
// steps. Nothing in the game drives it.
#pragma once

#include "engine/base/ObjectArray.h"
#include "engine/base/RefPtr.h"

class HxCMDRuner {
public:
    HxCMDRuner();
    virtual ~HxCMDRuner() = default;

    // Begins a command.
    virtual void onCmdStart(engine::Ref* command) = 0;
    // Advances it one step; non-zero when it has finished.
    virtual int onCmdUpdate(engine::Ref* command, float dt) = 0;

    // Copies the commands (null: none), starts running at the first.
    void runCmdQueue(const engine::ObjectArray* commands);
    void startNextCmd();
    // Steps the current command; finished commands hand over to the next
    // within the same call. Past the end, the runner stops.
    void updateCmd(float dt);
    bool isRun() const { return m_Running; }
    int getCurrentIndex() const { return m_Index; }

private:
    bool inside() const { return m_Index >= 0 && static_cast<size_t>(m_Index) < m_Commands->count(); }

    engine::RefPtr<engine::ObjectArray> m_Commands;
    int m_Index = -1;
    bool m_Running = false;
};
