// Makes the column bills known to the template factory under their names.
#pragma once

void RegisterColumnBillClasses();
