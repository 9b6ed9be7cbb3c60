/*
 * Replaces the caller's list with the export phrase fields found for ID.
 */
#include "hub/commandhub.h"
#include "export/billmodel/exportphrasefields.h"

void TCommandHub::GetExportPhraseFields(int ID, QStringList& List) { List = kr::ExportPhraseFields(ID); }
