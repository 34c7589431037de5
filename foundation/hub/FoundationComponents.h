#pragma once

// Registers every component of the game's services for template and scene data.
void RegisterFoundationComponents();
