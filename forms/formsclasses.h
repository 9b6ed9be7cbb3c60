// Makes the export documents of this folder known by name, so that the case
// details can fill their breakdown and report slots, and the court notice
// form templates known to the template factory by their stored class names.
#pragma once

void RegisterFormsClasses();
