/*
 * Holds the one definition of each static preview handle, so that all code including the header
 * shares the same set.
 */
#include "menus/units/UnitPreviewWidgets.h"

vex::Handle<vex::GameObject> UnitPreviewWidgets::unitShow;
vex::Handle<vex::UILabel> UnitPreviewWidgets::unitNameLabel;
vex::Handle<vex::UILabel> UnitPreviewWidgets::unitPriceLabel;
vex::Handle<vex::UILabel> UnitPreviewWidgets::unitTimeCountdownLabel;
vex::Handle<vex::UILabel> UnitPreviewWidgets::unitAmmoLabel;
vex::Handle<vex::UILabel> UnitPreviewWidgets::numberOfShootToUpgradeLabel;
