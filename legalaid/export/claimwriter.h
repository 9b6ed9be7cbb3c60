// The writer of the legal-aid claim, registered with the export engine at
// start-up.
#pragma once

// The claim's writer becomes the export engine's writer of the claim.
void RegisterLegalAidDocumentWriters();
