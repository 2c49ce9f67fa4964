// The looks of the skill menu and the soul menu. Each fills one panel of the bottom menu, puts its detail and
// slot-choice popups into the frame's popup root (named so that a change of tab closes them) and its notice dot on
// the bottom menu's tab.
#pragma once

class Ctr_MonsterMenu;
class Ctr_SkillMenu;
class Object;

Ctr_SkillMenu& BuildSkillMenu(Object& panel, Object& popups, Object& menuTab);
Ctr_MonsterMenu& BuildSoulMenu(Object& panel, Object& popups, Object& menuTab);
