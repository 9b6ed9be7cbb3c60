// The disbursement report's document writer, registered with the export
// engine.
#pragma once

void RegisterFormsDocumentWriters();
