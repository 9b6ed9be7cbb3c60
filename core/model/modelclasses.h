// Makes the data classes of this folder known by name, so that lists of
// their data types can create them and the factory can find them.
#pragma once

void RegisterModelClasses();
