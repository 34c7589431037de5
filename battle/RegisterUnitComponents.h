#pragma once

// Registers the unit bar, the unit kinds and the projectiles with the component registry; part
// of the battle's registration, called before anything loads.
void RegisterUnitComponents();
