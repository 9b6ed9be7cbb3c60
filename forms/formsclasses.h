// Makes the export documents of this folder known by name, so that the case
// details can fill their breakdown and report slots.
#pragma once

void RegisterFormsClasses();
