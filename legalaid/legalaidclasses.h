// Makes the legal-aid classes known by name, so that the case details fill
// their claim and case-plan slots and lists can create their items.
#pragma once

void RegisterLegalAidClasses();
