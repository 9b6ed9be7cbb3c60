// What the two family case plans (the extended format and version 3) write
// alike: the texts of a future line, the case analysis items B to E and the
// opening of the case management information with its signature line.
#pragma once

#include "core/model/rateclass.h"
#include "export/model/rtfrows.h"
#include "writers/rtftypes.h"

#include <QtCore/QString>

#include <cstdint>
#include <span>

class TCasePlan;
class TCasePlanSchItem;
class TExportingSchItem;
class TExportingTemplate;
class TFile;
class TkrRTFEngine;

namespace kr::caseplanfamily {

// A line's DescriptionEx as its cell takes it: a scheme hearing's lines
// carry the model's own wording (with its paragraph break), every other
// line's description is data text.
TRTFText LineDescription(const TCasePlanSchItem* Line);

// For a procedural step's line without description, the phrase that stands
// for it (counsel, expert, disbursement, else by rate class), filled for the
// line; empty for any other line.
TRTFText UnidentifiedLineText(TExportingTemplate* T, TCasePlanSchItem* Line, TRateClass RateClass);

// The key-event cell of a future line (Edges its row's right edges, Rules
// the line's rules): the event (the line's KeyEvent, with the line's event
// notes) once for the lines that share it, a spacer row of empty cells
// before a new event except on the stage's last line, and the line's
// header opening Work under a new event. LastKeyEvent is the stage's.
TClaimCell KeyEventCell(TkrRTFEngine* W, int32_t Padding, const TCasePlanSchItem* Line, const TRTFText& Event,
                        std::span<const int32_t> Edges, uint8_t Rules, bool IsLast, QString& LastKeyEvent,
                        TRTFText& Work);

// " (12.5% of £80.00 claimed)" for an expert or disbursement line claimed at
// a percentage other than 100; empty otherwise.
QString PercentageNote(const TExportingSchItem* Line);

// Items B to E of the case information, one-column rows to 14000.
void CaseAnalysisRows(TkrRTFEngine* W, int32_t Padding, TCasePlan* Doc);

// The case management table, the confirmation sentence and the signature
// line with the firm's name and reference.
void CaseManagementRows(TkrRTFEngine* W, int32_t Padding, TCasePlan* Doc, const TFile* File);

} // namespace kr::caseplanfamily
