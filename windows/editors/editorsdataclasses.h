// Makes the data classes of the item editors known by name, so that the
// bill's pending lists create their items.
#pragma once

void RegisterEditorsDataClasses();
