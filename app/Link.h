// The one native object the scripts call (as the class "Link"): choose the
// game mode and start a round, resume the director, revive the hero,
// switch the sound and play the two menu sounds.
#pragma once

class Link {
public:
    // Made while the library loads; never destroyed.
    static Link* getInstance();
    // A separate instance (game mode 1), owned by nobody.
    static Link* create();

    Link() = default;
    ~Link() = default;

    int getValue() { return m_Value; }
    void setValue(int value) { m_Value = value; }
    // Resumes the director first; then m_State.
    bool getState();
    // Revives the hero; the argument is not used.
    void setState(bool state);
    void setGameMode(int mode) { m_GameMode = mode; }
    int getGameMode() { return m_GameMode; }
    // The game's real sound switch (the audio manager's).
    void setSound(bool on);
    bool getSound();
    // 1: the start effect; 2: the title music, looping; else nothing.
    void boFangYinYue(int which);
    // Revive, then m_Value = 100.
    void myAddNode();
    void myAddLayer();
    // A new game scene replaces the running one: a round starts.
    void myAddScene();

    // Visible to the scripts as read/write variables.
    int m_Value = 0;
    bool m_State = false;
    // 1 normal, 0 difficult, anything else the tutorial.
    int m_GameMode = 1;
    bool soundState = false;

private:
    static Link* s_Instance;
};
