// The figures the case-plan templates ask of the schedules, in one table.
//
// Every figure has a value (money), a money text (its name and "Str"; "0.00"
// for zero, never blank) and, where amounts of its kind may be left blank, a
// blank-aware text ("StrEx": the blank mark when the plan marks blanks and
// one of the figure's flags is set). The members of TCasePlanSchedules and
// the walk the tests make are both generated from these lists, so a figure
// cannot have a value without its texts or a text that reads another figure.
//
// The names stand as the templates know them, irregularities kept on
// purpose: the net disbursement-events texts spell "NEt", and the names mix
// Overrun with OverRun and Leader with Leading. A template that asks for a
// figure by its stored name must find it.
//
// Each entry: value member, text stem (value name unless irregular), the
// value's expression over the schedules' fields and other figures, and (for
// the blank-aware figures) the expression of its blank flags.
#pragma once

// Figures without a blank-aware text.
#define KR_CASEPLAN_FIGURES(X)                                                                                        \
    X(SolicitorEventsAmount, SolicitorEventsAmount, FSolicitorEventsAmount)                                           \
    X(SolicitorEventsVatAmount, SolicitorEventsVatAmount, FSolicitorEventsVatAmount)                                  \
    X(SolicitorEventsWithCounselAmount, SolicitorEventsWithCounselAmount, FSolicitorEventsWithCounselAmount)          \
    X(SolicitorEventsWithCounselVatAmount, SolicitorEventsWithCounselVatAmount, FSolicitorEventsWithCounselVatAmount) \
    X(SolicitorNoAttendancesAmount, SolicitorNoAttendancesAmount, FSolicitorNoAttendancesAmount)                      \
    X(SolicitorNoAttendancesVatAmount, SolicitorNoAttendancesVatAmount, FSolicitorNoAttendancesVatAmount)             \
    X(SolicitorOverrunAmount, SolicitorOverrunAmount, FSolicitorOverrunAmount)                                        \
    X(SolicitorOverrunVatAmount, SolicitorOverrunVatAmount, FSolicitorOverrunVatAmount)                               \
    X(SolicitorOverRunWithCounselAmount, SolicitorOverRunWithCounselAmount, FSolicitorOverRunWithCounselAmount)       \
    X(SolicitorOverRunWithCounselVatAmount, SolicitorOverRunWithCounselVatAmount,                                     \
      FSolicitorOverRunWithCounselVatAmount)                                                                          \
    X(SolicitorUnderRunAmount, SolicitorUnderRunAmount, FSolicitorUnderRunAmount)                                     \
    X(SolicitorUnderRunVatAmount, SolicitorUnderRunVatAmount, FSolicitorUnderRunVatAmount)                            \
    X(SolicitorUnderRunWithCounselAmount, SolicitorUnderRunWithCounselAmount, FSolicitorUnderRunWithCounselAmount)    \
    X(SolicitorUnderRunWithCounselVatAmount, SolicitorUnderRunWithCounselVatAmount,                                   \
      FSolicitorUnderRunWithCounselVatAmount)                                                                         \
    X(SolicitorUplift, SolicitorUplift, FSolicitorUplift)                                                             \
    X(SolicitorUpliftVat, SolicitorUpliftVat, FSolicitorUpliftVat)                                                    \
    X(SolicitorOverallEventsAmount, SolicitorOverallEventsAmount,                                                     \
      SumEvents(FSolicitorEvents, false) + EventsFASNetAmount() + SolicitorUplift())                                  \
    X(SolicitorOverallEventsVatAmount, SolicitorOverallEventsVatAmount,                                               \
      SumEvents(FSolicitorEvents, true) + EventsFASVatAmount() + SolicitorUpliftVat())                                \
    X(EventsFASNetAmount, EventsFASNetAmount, FEventsFASnetAmount)                                                    \
    X(EventsFASVatAmount, EventsFASVatAmount, FEventsFASVatAmount)                                                    \
    X(EventsFASAmount, EventsFASAmount, EventsFASNetAmount() + EventsFASVatAmount())                                  \
    X(CounselJuniorEventsAmount, CounselJuniorEventsAmount, FCounselJuniorEventsAmount)                               \
    X(CounselLeaderEventsAmount, CounselLeaderEventsAmount, FCounselLeaderEventsAmount)                               \
    X(CounselJuniorEventsVatAmount, CounselJuniorEventsVatAmount, FCounselJuniorEventsVatAmount)                      \
    X(CounselLeaderEventsVatAmount, CounselLeaderEventsVatAmount, FCounselLeaderEventsVatAmount)                      \
    X(CounselJuniorOverrunAmount, CounselJuniorOverrunAmount, FCounselJuniorOverrunAmount)                            \
    X(CounselLeaderOverrunAmount, CounselLeaderOverrunAmount, FCounselLeaderOverrunAmount)                            \
    X(CounselJuniorOverrunVatAmount, CounselJuniorOverrunVatAmount, FCounselJuniorOverrunVatAmount)                   \
    X(CounselLeaderOverrunVatAmount, CounselLeaderOverrunVatAmount, FCounselLeaderOverrunVatAmount)                   \
    X(CounselJuniorUnderRunAmount, CounselJuniorUnderRunAmount, FCounselJuniorUnderRunAmount)                         \
    X(CounselLeaderUnderRunAmount, CounselLeaderUnderRunAmount, FCounselLeaderUnderRunAmount)                         \
    X(CounselJuniorUnderRunVatAmount, CounselJuniorUnderRunVatAmount, FCounselJuniorUnderRunVatAmount)                \
    X(CounselLeaderUnderRunVatAmount, CounselLeaderUnderRunVatAmount, FCounselLeaderUnderRunVatAmount)                \
    X(JuniorCounselUplift, JuniorCounselUplift, FJuniorCounselUplift)                                                 \
    X(LeadingCounselUplift, LeadingCounselUplift, FLeadingCounselUplift)                                              \
    X(JuniorCounselUpliftVat, JuniorCounselUpliftVat, FJuniorCounselUpliftVat)                                        \
    X(LeadingCounselUpliftVat, LeadingCounselUpliftVat, FLeadingCounselUpliftVat)                                     \
    X(CounselJuniorOverallEventsAmount, CounselJuniorOverallEventsAmount,                                             \
      SumEvents(FJuniorEvents, false) + JuniorCounselUplift())                                                        \
    X(CounselLeaderOverallEventsAmount, CounselLeaderOverallEventsAmount,                                             \
      SumEvents(FLeaderEvents, false) + LeadingCounselUplift())                                                       \
    X(CounselJuniorOverallEventsVatAmount, CounselJuniorOverallEventsVatAmount,                                       \
      SumEvents(FJuniorEvents, true) + JuniorCounselUpliftVat())                                                      \
    X(CounselLeaderOverallEventsVatAmount, CounselLeaderOverallEventsVatAmount,                                       \
      SumEvents(FLeaderEvents, true) + LeadingCounselUpliftVat())                                                     \
    X(JuniorCounselTravelEventsAmount, JuniorCounselTravelEventsAmount, FJuniorCounselTravelEventsAmount)             \
    X(LeadingCounselTravelEventsAmount, LeadingCounselTravelEventsAmount, FLeadingCounselTravelEventsAmount)          \
    X(JuniorCounselTravelEventsVatAmount, JuniorCounselTravelEventsVatAmount, FJuniorCounselTravelEventsVatAmount)    \
    X(LeadingCounselTravelEventsVatAmount, LeadingCounselTravelEventsVatAmount,                                       \
      FLeadingCounselTravelEventsVatAmount)                                                                           \
    X(CounselTravelEventsAmount, CounselTravelEventsAmount,                                                           \
      JuniorCounselTravelEventsAmount() + LeadingCounselTravelEventsAmount())                                         \
    X(CounselTravelEventsVatAmount, CounselTravelEventsVatAmount,                                                     \
      JuniorCounselTravelEventsVatAmount() + LeadingCounselTravelEventsVatAmount())                                   \
    X(EscapedProfit, EscapedProfit, FEscapedPart->ActualProfitCLS())                                                  \
    X(EscapedProfitVat, EscapedProfitVat, FEscapedPart->ActualProfitCLSVat())                                         \
    X(ExpertEventsTotalAmount, ExpertEventsTotalAmount, ExpertEventsNetAmount() + ExpertEventsVatAmount())            \
    X(PrevSolEventsAmount, PrevSolEventsAmount, FPrevSolEventsAmount)                                                 \
    X(PrevSolEventsVatAmount, PrevSolEventsVatAmount, FPrevSolEventsVatAmount)                                        \
    X(SolicitorEventsAndEscapedNet, SolicitorEventsAndEscapedNet,                                                     \
      SolicitorOverallEventsAmount() + EscapedProfitAndDisbs())                                                       \
    X(SolicitorEventsAndEscapedVat, SolicitorEventsAndEscapedVat,                                                     \
      SolicitorOverallEventsVatAmount() + EscapedProfitAndDisbsVat())

// The four flags the totals across kinds are blanked by.
#define KR_CASEPLAN_FOUR_FLAGS                                                                                        \
    (FBlankExpertEvents || FBlankOtherDisbsEvents || FBlankJuniorCounselFGFEvents || FBlankLeadingCounselFGFEvents)

// Figures with a blank-aware text, and the flags that blank it.
#define KR_CASEPLAN_BLANKABLE_FIGURES(X)                                                                              \
    X(JuniorCounselFGFEventsAmount, JuniorCounselFGFEventsAmount, FJuniorCounselFGFEventsAmount,                      \
      FBlankJuniorCounselFGFEvents)                                                                                   \
    X(LeadingCounselFGFEventsAmount, LeadingCounselFGFEventsAmount, FLeadingCounselFGFEventsAmount,                   \
      FBlankLeadingCounselFGFEvents)                                                                                  \
    X(JuniorCounselFGFEventsVatAmount, JuniorCounselFGFEventsVatAmount, FJuniorCounselFGFEventsVatAmount,             \
      FBlankJuniorCounselFGFEvents)                                                                                   \
    X(LeadingCounselFGFEventsVatAmount, LeadingCounselFGFEventsVatAmount, FLeadingCounselFGFEventsVatAmount,          \
      FBlankLeadingCounselFGFEvents)                                                                                  \
    X(JuniorCounselExpensesEventsAmount, JuniorCounselExpensesEventsAmount, FJuniorCounselExpensesEventsAmount,       \
      FBlankJuniorCounselExpensesEvents)                                                                              \
    X(LeadingCounselExpensesEventsAmount, LeadingCounselExpensesEventsAmount, FLeadingCounselExpensesEventsAmount,    \
      FBlankLeadingCounselExpensesEvents)                                                                             \
    X(JuniorCounselExpensesEventsVatAmount, JuniorCounselExpensesEventsVatAmount,                                     \
      FJuniorCounselExpensesEventsVatAmount, FBlankJuniorCounselExpensesEvents)                                       \
    X(LeadingCounselExpensesEventsVatAmount, LeadingCounselExpensesEventsVatAmount,                                   \
      FLeadingCounselExpensesEventsVatAmount, FBlankLeadingCounselExpensesEvents)                                     \
    X(JuniorCounselDisbsAndTravelEventsAmount, JuniorCounselDisbsAndTravelEventsAmount,                               \
      JuniorCounselExpensesEventsAmount() + JuniorCounselTravelEventsAmount(), FBlankJuniorCounselExpensesEvents)     \
    X(LeadingCounselDisbsAndTravelEventsAmount, LeadingCounselDisbsAndTravelEventsAmount,                             \
      LeadingCounselExpensesEventsAmount() + LeadingCounselTravelEventsAmount(), FBlankLeadingCounselExpensesEvents)  \
    X(JuniorCounselDisbsAndTravelEventsVatAmount, JuniorCounselDisbsAndTravelEventsVatAmount,                         \
      JuniorCounselExpensesEventsVatAmount() + JuniorCounselTravelEventsVatAmount(),                                  \
      FBlankJuniorCounselExpensesEvents)                                                                              \
    X(LeadingCounselDisbsAndTravelEventsVatAmount, LeadingCounselDisbsAndTravelEventsVatAmount,                       \
      LeadingCounselExpensesEventsVatAmount() + LeadingCounselTravelEventsVatAmount(),                                \
      FBlankLeadingCounselExpensesEvents)                                                                             \
    X(JuniorCounselEventsAndFASAndDisbsAndEscapedAndTravelNet,                                                        \
      JuniorCounselEventsAndFASAndDisbsAndEscapedAndTravelNet,                                                        \
      CounselJuniorOverallEventsAmount() + JuniorCounselFGFEventsAmount() + JuniorCounselExpensesEventsAmount() +      \
          JuniorCounselTravelEventsAmount() + EscapedJuniorCounsel(),                                                 \
      FBlankJuniorCounselExpensesEvents || FBlankJuniorCounselFGFEvents)                                              \
    X(LeadingCounselEventsAndFASAndDisbsAndEscapedAndTravelNet,                                                       \
      LeadingCounselEventsAndFASAndDisbsAndEscapedAndTravelNet,                                                       \
      CounselLeaderOverallEventsAmount() + LeadingCounselFGFEventsAmount() + LeadingCounselExpensesEventsAmount() +   \
          LeadingCounselTravelEventsAmount() + EscapedLeadingCounsel(),                                               \
      FBlankLeadingCounselExpensesEvents || FBlankLeadingCounselFGFEvents)                                            \
    X(JuniorCounselEventsAndFASAndDisbsAndEscapedAndTravelVat,                                                        \
      JuniorCounselEventsAndFASAndDisbsAndEscapedAndTravelVat,                                                        \
      CounselJuniorOverallEventsVatAmount() + JuniorCounselFGFEventsVatAmount() +                                     \
          JuniorCounselExpensesEventsVatAmount() + JuniorCounselTravelEventsVatAmount() + EscapedJuniorCounselVat(),  \
      FBlankJuniorCounselExpensesEvents || FBlankJuniorCounselFGFEvents)                                              \
    X(LeadingCounselEventsAndFASAndDisbsAndEscapedAndTravelVat,                                                       \
      LeadingCounselEventsAndFASAndDisbsAndEscapedAndTravelVat,                                                       \
      CounselLeaderOverallEventsVatAmount() + LeadingCounselFGFEventsVatAmount() +                                    \
          LeadingCounselExpensesEventsVatAmount() + LeadingCounselTravelEventsVatAmount() +                           \
          EscapedLeadingCounselVat(),                                                                                 \
      FBlankLeadingCounselExpensesEvents || FBlankLeadingCounselFGFEvents)                                            \
    X(CounselFGFEventsAmount, CounselFGFEventsAmount, JuniorCounselFGFEventsAmount() + LeadingCounselFGFEventsAmount(), \
      FBlankJuniorCounselFGFEvents || FBlankLeadingCounselFGFEvents)                                                  \
    X(CounselFGFEventsVatAmount, CounselFGFEventsVatAmount,                                                           \
      JuniorCounselFGFEventsVatAmount() + LeadingCounselFGFEventsVatAmount(),                                         \
      FBlankJuniorCounselFGFEvents || FBlankLeadingCounselFGFEvents)                                                  \
    X(CounselExpensesEventsAmount, CounselExpensesEventsAmount,                                                       \
      JuniorCounselExpensesEventsAmount() + LeadingCounselExpensesEventsAmount(),                                     \
      FBlankJuniorCounselExpensesEvents || FBlankLeadingCounselExpensesEvents)                                        \
    X(CounselExpensesEventsVatAmount, CounselExpensesEventsVatAmount,                                                 \
      JuniorCounselExpensesEventsVatAmount() + LeadingCounselExpensesEventsVatAmount(),                               \
      FBlankJuniorCounselExpensesEvents || FBlankLeadingCounselExpensesEvents)                                        \
    X(CounselDisbsAndTravelEventsAmount, CounselDisbsAndTravelEventsAmount,                                           \
      JuniorCounselDisbsAndTravelEventsAmount() + LeadingCounselDisbsAndTravelEventsAmount(),                         \
      FBlankJuniorCounselExpensesEvents || FBlankLeadingCounselExpensesEvents)                                        \
    X(CounselDisbsAndTravelEventsVatAmount, CounselDisbsAndTravelEventsVatAmount,                                     \
      JuniorCounselDisbsAndTravelEventsVatAmount() + LeadingCounselDisbsAndTravelEventsVatAmount(),                   \
      FBlankJuniorCounselExpensesEvents || FBlankLeadingCounselExpensesEvents)                                        \
    X(EscapedDisbs, EscapedDisbs, FEscapedPart->TotalNonCounselDisbsCLS(), FEscapedPart->BlankEscapedDisbs())         \
    X(EscapedDisbsVat, EscapedDisbsVat, FEscapedPart->TotalNonCounselDisbsVat(), FEscapedPart->BlankEscapedDisbs())   \
    X(EscapedJuniorCounsel, EscapedJuniorCounsel, FEscapedPart->TotalJuniorCounselCLS(),                              \
      FEscapedPart->BlankEscapedJuniorCounsel())                                                                      \
    X(EscapedJuniorCounselVat, EscapedJuniorCounselVat, FEscapedPart->TotalJuniorCounselCLSVat(),                     \
      FEscapedPart->BlankEscapedJuniorCounsel())                                                                      \
    X(EscapedLeadingCounsel, EscapedLeadingCounsel, FEscapedPart->TotalLeadingCounselCLS(),                           \
      FEscapedPart->BlankEscapedLeadingCounsel())                                                                     \
    X(EscapedLeadingCounselVat, EscapedLeadingCounselVat, FEscapedPart->TotalLeadingCounselCLSVat(),                  \
      FEscapedPart->BlankEscapedLeadingCounsel())                                                                     \
    X(EscapedCounsel, EscapedCounsel, FEscapedPart->TotalCounselCLS(), FEscapedPart->BlankEscapedCounsel())           \
    X(EscapedCounselVat, EscapedCounselVat, FEscapedPart->TotalCounselCLSVat(), FEscapedPart->BlankEscapedCounsel())  \
    X(EscapedProfitAndDisbs, EscapedProfitAndDisbs, EscapedProfit() + EscapedDisbs(),                                 \
      FEscapedPart->BlankEscapedDisbs())                                                                              \
    X(EscapedProfitAndDisbsVat, EscapedProfitAndDisbsVat, EscapedProfitVat() + EscapedDisbsVat(),                     \
      FEscapedPart->BlankEscapedDisbs())                                                                              \
    X(EscapedNetTotal, EscapedNetTotal, EscapedProfit() + EscapedDisbs() + EscapedCounsel(),                          \
      FEscapedPart->BlankEscapedDisbs() || FEscapedPart->BlankEscapedCounsel())                                       \
    X(EscapedVatTotal, EscapedVatTotal, EscapedProfitVat() + EscapedDisbsVat() + EscapedCounselVat(),                 \
      FEscapedPart->BlankEscapedDisbs() || FEscapedPart->BlankEscapedCounsel())                                       \
    X(ExpertEventsSubjectToVatAmount, ExpertEventsSubjectToVatAmount, FExpertEventsSubjectToVatAmount,                \
      FBlankExpertEvents)                                                                                             \
    X(ExpertEventsNotSubjectToVatAmount, ExpertEventsNotSubjectToVatAmount, FExpertEventsNotSubjectToVatAmount,       \
      FBlankExpertEvents)                                                                                             \
    X(ExpertEventsVatAmount, ExpertEventsVatAmount, FExpertEventsVatAmount, FBlankExpertEvents)                       \
    X(ExpertEventsNetAmount, ExpertEventsNetAmount,                                                                   \
      ExpertEventsSubjectToVatAmount() + ExpertEventsNotSubjectToVatAmount(), FBlankExpertEvents)                     \
    X(ExpertEventsSubjectToVatTotalAmount, ExpertEventsSubjectToVatTotalAmount,                                       \
      ExpertEventsSubjectToVatAmount() + ExpertEventsVatAmount(), FBlankExpertEvents)                                 \
    X(OtherDisbsEventsSubjectToVatAmount, OtherDisbsEventsSubjectToVatAmount, FOtherDisbsEventsSubjectToVatAmount,    \
      FBlankOtherDisbsEvents)                                                                                         \
    X(OtherDisbsEventsNotSubjectToVatAmount, OtherDisbsEventsNotSubjectToVatAmount,                                   \
      FOtherDisbsEventsNotSubjectToVatAmount, FBlankOtherDisbsEvents)                                                 \
    X(OtherDisbsEventsVatAmount, OtherDisbsEventsVatAmount, FOtherDisbsEventsVatAmount, FBlankOtherDisbsEvents)       \
    X(OtherDisbsEventsNetAmount, OtherDisbsEventsNetAmount,                                                           \
      OtherDisbsEventsSubjectToVatAmount() + OtherDisbsEventsNotSubjectToVatAmount(), FBlankOtherDisbsEvents)         \
    X(OtherDisbsEventsSubjectToVatTotalAmount, OtherDisbsEventsSubjectToVatTotalAmount,                               \
      OtherDisbsEventsSubjectToVatAmount() + OtherDisbsEventsVatAmount(), FBlankOtherDisbsEvents)                     \
    X(OtherDisbsEventsTotalAmount, OtherDisbsEventsTotalAmount,                                                       \
      OtherDisbsEventsNetAmount() + OtherDisbsEventsVatAmount(), FBlankOtherDisbsEvents)                              \
    X(DisbursementEventsSubjectToVatAmount, DisbursementEventsSubjectToVatAmount,                                     \
      ExpertEventsSubjectToVatAmount() + OtherDisbsEventsSubjectToVatAmount(),                                        \
      FBlankExpertEvents || FBlankOtherDisbsEvents)                                                                   \
    X(DisbursementEventsNotSubjectToVatAmount, DisbursementEventsNotSubjectToVatAmount,                               \
      ExpertEventsNotSubjectToVatAmount() + OtherDisbsEventsNotSubjectToVatAmount(),                                  \
      FBlankExpertEvents || FBlankOtherDisbsEvents)                                                                   \
    X(DisbursementEventsVatAmount, DisbursementEventsVatAmount, ExpertEventsVatAmount() + OtherDisbsEventsVatAmount(), \
      FBlankExpertEvents || FBlankOtherDisbsEvents)                                                                   \
    X(DisbursementEventsNetAmount, DisbursementEventsNEtAmount,                                                       \
      DisbursementEventsSubjectToVatAmount() + DisbursementEventsNotSubjectToVatAmount(),                             \
      FBlankExpertEvents || FBlankOtherDisbsEvents)                                                                   \
    X(DisbursementEventsSubjectToVatTotalAmount, DisbursementEventsSubjectToVatTotalAmount,                           \
      DisbursementEventsSubjectToVatAmount() + DisbursementEventsVatAmount(),                                         \
      FBlankExpertEvents || FBlankOtherDisbsEvents)                                                                   \
    X(PrevSolAndCounselFGFEventsAmount, PrevSolAndCounselFGFEventsAmount,                                             \
      CounselFGFEventsAmount() + PrevSolEventsAmount() + CounselExpensesEventsAmount(),                               \
      FBlankJuniorCounselFGFEvents || FBlankLeadingCounselFGFEvents)                                                  \
    X(SolicitorEventsAndDisbsAndEscapedNet, SolicitorEventsAndDisbsAndEscapedNet,                                     \
      SolicitorEventsAndEscapedNet() + DisbursementEventsNetAmount(), FBlankExpertEvents || FBlankOtherDisbsEvents)   \
    X(SolicitorEventsAndDisbsAndEscapedVat, SolicitorEventsAndDisbsAndEscapedVat,                                     \
      SolicitorEventsAndEscapedVat() + DisbursementEventsVatAmount(), FBlankExpertEvents || FBlankOtherDisbsEvents)   \
    X(TotalEventsProfitAndDisbsNetAmount, TotalEventsProfitAndDisbsNetAmount,                                         \
      SolicitorOverallEventsAmount() + DisbursementEventsNetAmount(), KR_CASEPLAN_FOUR_FLAGS)                         \
    X(TotalEventsProfitAndDisbsVatAmount, TotalEventsProfitAndDisbsVatAmount,                                         \
      SolicitorOverallEventsVatAmount() + DisbursementEventsVatAmount(), KR_CASEPLAN_FOUR_FLAGS)                      \
    X(TotalEventsAmount, TotalEventsAmount,                                                                           \
      SolicitorOverallEventsAmount() + CounselJuniorOverallEventsAmount() + CounselLeaderOverallEventsAmount() +      \
          DisbursementEventsNetAmount() + PrevSolEventsAmount() + CounselFGFEventsAmount() +                          \
          CounselExpensesEventsAmount() + CounselTravelEventsAmount() + EscapedNetTotal(),                            \
      KR_CASEPLAN_FOUR_FLAGS)                                                                                         \
    X(TotalEventsVatAmount, TotalEventsVatAmount,                                                                     \
      SolicitorOverallEventsVatAmount() + CounselJuniorOverallEventsVatAmount() +                                     \
          CounselLeaderOverallEventsVatAmount() + DisbursementEventsVatAmount() + PrevSolEventsVatAmount() +          \
          CounselFGFEventsVatAmount() + CounselExpensesEventsVatAmount() + CounselTravelEventsVatAmount() +           \
          EscapedVatTotal(),                                                                                          \
      KR_CASEPLAN_FOUR_FLAGS)

// Counts over the parts: name, the part's count summed, the parts taken
// (all, actual: before or since the plan, anticipated: future stages).
#define KR_CASEPLAN_COUNTS(X)                                                                                         \
    X(TotalSolicitorEvents, TotalSolicitorEvents, All)                                                                \
    X(TotalSolicitorEventsWithCounsel, TotalSolicitorEventsWithCounsel, All)                                          \
    X(TotalSolicitorNoAttendances, TotalSolicitorNoAttendances, All)                                                  \
    X(TotalSolicitorOverRuns, TotalSolicitorOverRuns, All)                                                            \
    X(TotalSolicitorOverRunsWithCounsel, TotalSolicitorOverRunsWithCounsel, All)                                      \
    X(TotalSolicitorUnderRuns, TotalSolicitorUnderRuns, All)                                                          \
    X(TotalSolicitorUnderRunsWithCounsel, TotalSolicitorUnderRunsWithCounsel, All)                                    \
    X(TotalSolicitorOverallEvents, TotalSolicitorOverallEvents, All)                                                  \
    X(TotalSolicitorOverallActualEvents, TotalSolicitorOverallEvents, Actual)                                         \
    X(TotalSolicitorOverallAnticipatedEvents, TotalSolicitorOverallEvents, Anticipated)                               \
    X(TotalSolicitorAttendanceEvents, TotalSolicitorAttendanceEvents, All)                                            \
    X(TotalSolicitorActualAttendanceEvents, TotalSolicitorAttendanceEvents, Actual)                                   \
    X(TotalSolicitorAnticipatedAttendanceEvents, TotalSolicitorAttendanceEvents, Anticipated)                         \
    X(TotalCounselJuniorEvents, TotalCounselJuniorEvents, All)                                                        \
    X(TotalCounselJuniorOverRuns, TotalCounselJuniorOverRuns, All)                                                    \
    X(TotalCounselJuniorUnderRuns, TotalCounselJuniorUnderRuns, All)                                                  \
    X(TotalCounselJuniorOverallEvents, TotalCounselJuniorOverallEvents, All)                                          \
    X(TotalCounselJuniorOverallActualEvents, TotalCounselJuniorOverallEvents, Actual)                                 \
    X(TotalCounselJuniorOverallAnticipatedEvents, TotalCounselJuniorOverallEvents, Anticipated)                       \
    X(TotalCounselLeaderEvents, TotalCounselLeaderEvents, All)                                                        \
    X(TotalCounselLeaderOverRuns, TotalCounselLeaderOverRuns, All)                                                    \
    X(TotalCounselLeaderUnderRuns, TotalCounselLeaderUnderRuns, All)                                                  \
    X(TotalCounselLeaderOverallEvents, TotalCounselLeaderOverallEvents, All)                                          \
    X(TotalCounselLeaderOverallActualEvents, TotalCounselLeaderOverallEvents, Actual)                                 \
    X(TotalCounselLeaderOverallAnticipatedEvents, TotalCounselLeaderOverallEvents, Anticipated)

// The part counts: name, the step-event test a line's event answers.
#define KR_CASEPLAN_PART_COUNTS(X)                                                                                    \
    X(TotalSolicitorEvents, IsSolicitorEvent)                                                                         \
    X(TotalSolicitorEventsWithCounsel, IsSolicitorWithCounselEvent)                                                   \
    X(TotalSolicitorNoAttendances, IsSolicitorNoAttendance)                                                           \
    X(TotalSolicitorOverRuns, IsSolicitorOverRun)                                                                     \
    X(TotalSolicitorOverRunsWithCounsel, IsSolicitorWithCounselOverRun)                                               \
    X(TotalSolicitorUnderRuns, IsSolicitorUnderRun)                                                                   \
    X(TotalSolicitorUnderRunsWithCounsel, IsSolicitorWithCounselUnderRun)                                             \
    X(TotalCounselJuniorEvents, IsJuniorCounselEvent)                                                                 \
    X(TotalCounselJuniorOverRuns, IsJuniorCounselOverRun)                                                             \
    X(TotalCounselJuniorUnderRuns, IsJuniorCounselUnderRun)                                                           \
    X(TotalCounselLeaderEvents, IsLeadingCounselEvent)                                                                \
    X(TotalCounselLeaderOverRuns, IsLeadingCounselOverRun)                                                            \
    X(TotalCounselLeaderUnderRuns, IsLeadingCounselUnderRun)
