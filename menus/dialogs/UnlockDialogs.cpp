/*
 * Relies on substr accepting npos as a length when no "-" is found.
 */
#include "menus/dialogs/UnlockDialogs.h"

std::string FirstIdOf(const std::string& idList) { return idList.substr(0, idList.find('-')); }
