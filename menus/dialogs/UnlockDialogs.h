#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UITexture.h"

// What the two unlock dialogs share.

// The text of an id list ("03-04-") before its first "-"; the whole text when it has none.
std::string FirstIdOf(const std::string& idList);
