#pragma once

// Registers every component of the game's services for template and scene data.
void RegisterFoundationComponents();
// Puts the services' process-wide state (the hub's slots and run flags, the advert
// controller's instance) back to a fresh start's; the launcher runs it before every engine it
// makes, so a driver restart begins as a new process does.
void ResetFoundationState();
