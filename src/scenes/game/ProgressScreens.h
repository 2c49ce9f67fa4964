// The looks of the mission window, the quest bar and the collection book, for the in-game frame to place.
#pragma once

class Ctr_Book;
class Ctr_Mission;
class Ctr_Quest;
class Object;

// Hidden, in the frame's popup root.
Ctr_Mission& BuildMissionWindow(Object& popups);
Ctr_Book& BuildBook(Object& popups);
// The frame's buttons carry the windows' notices. The mission button's lock cover is the frame's, which the window
// keeps up to date.
void MarkMissionButton(Ctr_Mission& mission, Object& button, Object& lockCover);
void MarkBookButton(Ctr_Book& book, Object& button);
// Fills the frame's quest panel, a plate above the skill bar about 440 x 84.
Ctr_Quest& BuildQuestBar(Object& panQuest);
