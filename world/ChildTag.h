// Child tags that one class sets and another looks up.
#pragma once

namespace ChildTag {
enum Value : int {
    // on the game scene
    CurLayer = 2,  // the play-field layer
    // on the running scene
    StaminaDialog = 5005,  // the scripts' stamina dialog
    // on the play-field layer
    FirstStaff = 3001,
    SecondStaff = 3002,
    Vortex = 30,  // the XiXinDaFa vortex shot
    FreezeMarker = 101,
    PracticeHintA = 2011,
    PracticeHintB = 2015,
    // on the hero
    ActorBody = 99,
    BellShield = 44,
    FingerSprite = 101,
    // on a shot
    ShotPicture = 1,
    // on a monster
    AcupointMarker = 1000,
    // on a monster's parent
    IcePicture = 1000,
};
}  // namespace ChildTag
