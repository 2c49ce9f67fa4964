// The row of tools that an operator build adds to the operators' panel. The program links one of two definitions:
// the operator build's, or the player's build's, which adds nothing.
#pragma once

class Ctr_DevPopup;
class Object;

void BuildOperatorTools(Object& column, Ctr_DevPopup& panel);
