// The writers of the legal-aid claim and of the case plan, registered with
// the export engine at start-up.
#pragma once

#include <memory>

class TDocumentWriter;

// The claim's and the case plan's writers become the export engine's
// writers of their kinds.
void RegisterLegalAidDocumentWriters();
// The writer of the legal-aid claim.
std::unique_ptr<TDocumentWriter> MakeClaimWriter();
