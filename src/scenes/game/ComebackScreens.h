// The looks of what greets a returning player: the attendance and offline-reward popups, and the two screens that
// cover the whole game, power-save and resume, for the in-game frame to place.
#pragma once

class Ctr_Attendance;
class Ctr_OfflineReward;
class Ctr_PowerSaveMode;
class Ctr_ResumeLoad;
class Object;

// Hidden, in the frame's popup root.
Ctr_Attendance& BuildAttendance(Object& popups);
Ctr_OfflineReward& BuildOfflineReward(Object& popups);
// Hidden, as children of the frame's canvas itself: while one shows, nothing under it is drawn.
Ctr_PowerSaveMode& BuildPowerSaveScreen(Object& canvas);
Ctr_ResumeLoad& BuildResumeLoad(Object& canvas);
