// The costs budget's document writer, registered with the export engine.
#pragma once

void RegisterBudgetDocumentWriters();
