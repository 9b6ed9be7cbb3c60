// Every persistent data class of the program, made known by name in one
// place, so that the executable and the tests that read whole case files
// know the same classes.
#pragma once

void RegisterDataClasses();
