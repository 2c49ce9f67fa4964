// The looks of the mission window, the quest bar, the collection book, the tutorials and the guide, for the in-game
// frame to place.
#pragma once

class Ctr_Book;
class Ctr_Mission;
class Ctr_Quest;
class Ctr_Tuto;
class InGameUiMgr;
class Object;

// Hidden, in the frame's popup root.
Ctr_Mission& BuildMissionWindow(Object& popups);
Ctr_Book& BuildBook(Object& popups);
// The frame's buttons carry the windows' notices. The mission button's lock cover is the frame's, which the window
// keeps up to date.
void MarkMissionButton(Ctr_Mission& mission, Object& button, Object& lockCover);
void MarkBookButton(Ctr_Book& book, Object& button);
// The tutorial overlay "Pan_Tuto", hidden, with the six scripts.
Ctr_Tuto& BuildTutorials(Object& popups, InGameUiMgr& ui);
// The guide after a lost boss fight, the frame's help panel.
void BuildGuide(Object& popups, InGameUiMgr& ui);
// Fills the frame's quest panel, a plate above the skill bar about 440 x 84.
Ctr_Quest& BuildQuestBar(Object& panQuest);
