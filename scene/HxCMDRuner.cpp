#include "scene/HxCMDRuner.h"

HxCMDRuner::HxCMDRuner() : m_Commands(engine::ObjectArray::create()) {}

void HxCMDRuner::runCmdQueue(const engine::ObjectArray* commands)
{
    // Hold the old commands until the copy is made: the new list may be
    // made of them.
    engine::RefPtr<engine::ObjectArray> old = m_Commands;
    m_Commands = engine::ObjectArray::create();
    if (commands) m_Commands->addObjectsFromArray(commands);
    m_Running = true;
    m_Index = -1;
    startNextCmd();
}

void HxCMDRuner::startNextCmd()
{
    ++m_Index;
    if (inside()) onCmdStart(m_Commands->objectAt(static_cast<size_t>(m_Index)));
}

void HxCMDRuner::updateCmd(float dt)
{
    if (!m_Running) return;
    // Held for the call: a command may start a new queue.
    engine::RefPtr<engine::ObjectArray> commands = m_Commands;
    while (inside()) {
        if (onCmdUpdate(m_Commands->objectAt(static_cast<size_t>(m_Index)), dt) == 0) return;
        startNextCmd();
    }
    m_Running = false;
}
