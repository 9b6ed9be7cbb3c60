/*
 * Sets up the wording and RTF templates of a breakdown of costs, and offers them to callers as
 * labelled lists. Constant tables keyed by phrase ID hold the data; the methods only pass them to
 * helpers inherited from TkrExportOptions. The constructor creates the class's own phrases and
 * then fills them from the defaults table; loading settings or importing version-2 settings
 * changes them afterwards. Lookups try the own phrases first and then the common ones of the base
 * class. The ID ties everything together, so a new phrase needs the same number in the name table,
 * the defaults table and a list table.
 */
#include "export/options/breakdownexportoptions.h"

#include "core/casefile/kr2settings.h"
#include "core/framework/karvell.h"

#include <iterator>

namespace {

// Gives each phrase that this class creates its ID and the name by which templates refer to it.
// The names are part of the template language: the default of 6005 contains
// $PHRASE.HearingsWithoutCounsel$, which is the name of 6016 here, so a name can't be changed
// without changing the templates that use it, including those in saved settings. Entry 6036 has a
// null name, so code that walks this table must not assume a string. IDs 6811 to 6816 are not
// listed because they are not own phrases; they are reached through the common lookup.
constexpr TPhraseName BreakdownPhraseNames[] = {
    {6022, u"Title"},
    {6111, u"SASTItle"},
    {6142, u"COPTItle"},
    {6139, u"COPNarrativeHeading"},
    {6145, u"COPNarrative"},
    {6009, u"PartTitle"},
    {6031, u"ProfitHeading"},
    {6011, u"DisbsHeading"},
    {6112, u"CategoryName"},
    {6147, u"DisbItem"},
    {6029, u"Time"},
    {6017, u"Total"},
    {6006, u"PartTotal"},
    {6057, u"ItemAmount"},
    {6072, u"VatAmount"},
    {6172, u"BDStatementOfTruth"},
    {6143, u"COPCertification"},
    {6110, u"SASSolicitor"},
    {6167, u"COPSolicitor"},
    {6045, u"RatesHeading"},
    {6106, u"RatesFromPart"},
    {6107, u"RatesCategoryHeading"},
    {6054, u"RatesHourly"},
    {6048, u"RatesAdvocacy"},
    {6055, u"RatesCounsel"},
    {6056, u"RatesTW"},
    {6051, u"RatesTC"},
    {6053, u"RatesLO"},
    {6050, u"RatesEmail"},
    {6052, u"RatesLI"},
    {6047, u"RatesrLO"},
    {6049, u"RatesItemAmount"},
    {6016, u"HearingsWithoutCounsel"},
    {6005, u"HearingsWithoutCounselHeading"},
    {6019, u"HearingsWithCounsel"},
    {6008, u"HearingsWithCounselHeading"},
    {6027, u"ConferencesWithoutCounsel"},
    {6010, u"ConferencesWithoutCounselHeading"},
    {6028, u"ConferencesWithCounsel"},
    {6013, u"ConferencesWithCounselHeading"},
    {6030, u"AdvocatesMeetings"},
    {6015, u"AdvocatesMeetingsHeading"},
    {6035, u"OtherProcSteps"},
    {6021, u"OtherProcStepsHeading"},
    {6001, u"PartyWork"},
    {6034, u"PartyWorkHeading"},
    {6058, u"PartyAtts"},
    {6069, u"PartyAttsHeading"},
    {6088, u"SinglePartyAttsHeading"},
    {6071, u"PartyLongTCs"},
    {6068, u"PartyLongTCsHeading"},
    {6087, u"SinglePartyLongTCsHeading"},
    {6153, u"PartyLongLOs"},
    {6148, u"PartyLongLOsHeading"},
    {6158, u"SinglePartyLongLOsHeading"},
    {6163, u"PartyLongEOs"},
    {6149, u"PartyLongEOsHeading"},
    {6159, u"SinglePartyLongEOsHeading"},
    {6165, u"PartyLongLIs"},
    {6151, u"PartyLongLIsHeading"},
    {6161, u"SinglePartyLongLIsHeading"},
    {6166, u"PartyPrep"},
    {6152, u"PartyPrepHeading"},
    {6162, u"SinglePartyPrepHeading"},
    {6066, u"PartyMisc"},
    {6061, u"PartyMiscHeading"},
    {6085, u"SinglePartyMiscHeading"},
    {6064, u"PartyTC"},
    {6075, u"PartyTCHeading"},
    {6083, u"SinglePartyTCHeading"},
    {6067, u"PartyLO"},
    {6063, u"PartyLOHeading"},
    {6086, u"SinglePartyLOHeading"},
    {6065, u"PartyLI"},
    {6060, u"PartyLIHeading"},
    {6084, u"SinglePartyLIHeading"},
    {6059, u"PartyEmails"},
    {6070, u"PartyEmailsHeading"},
    {6089, u"SinglePartyEmailHeading"},
    {6004, u"Documents"},
    {6043, u"DocumentsHeading"},
    {6040, u"TW"},
    {6025, u"TWHeading"},
    {6102, u"SuccessFee"},
    {6042, u"SuccessFeeHeading"},
    {6039, u"Costs"},
    {6024, u"CostsHeading"},
    {6115, u"SuccessFeeCosts"},
    {6122, u"SuccessFeeCostsHeading"},
    {6114, u"SAC"},
    {6113, u"SACHeading"},
    {6116, u"SACProfit"},
    {6131, u"SACProfitAmount"},
    {6117, u"SACProfitVat"},
    {6132, u"SACProfitVatAmount"},
    {6118, u"SACDisbs"},
    {6133, u"SACDisbsAmount"},
    {6119, u"SACDisbsVat"},
    {6134, u"SACDisbsVatAmount"},
    {6120, u"SACCounsel"},
    {6135, u"SACCounselAmount"},
    {6121, u"SACCounselVat"},
    {6136, u"SACCounselVatAmount"},
    {6033, u"CounselFees"},
    {6020, u"CounselFeesHeading"},
    {6038, u"ExpertFees"},
    {6023, u"ExpertFeesHeading"},
    {6018, u"OtherDisbs"},
    {6007, u"OtherDisbsHeading"},
    {6012, u"SFDisbs"},
    {6000, u"SFDisbsHeading"},
    {6130, u"CounselSFFees"},
    {6026, u"CounselSFFeesHeading"},
    {6129, u"CounselSFItem"},
    {6104, u"CounselSFAmount"},
    {6105, u"CounselSFVat"},
    {6077, u"ProfitTotal"},
    {6098, u"ProfitLimited"},
    {6099, u"ProfitTotalAmount"},
    {6097, u"ProfitPreLimitation"},
    {6096, u"ProfitTotalVat"},
    {6080, u"DisbsTotal"},
    {6081, u"DisbsTotalAmount"},
    {6082, u"DisbsTotalVat"},
    {6002, u"PartSummaryHeading"},
    {6046, u"PartSummaryItem"},
    {6037, u"PartSummaryTotal"},
    {6091, u"NetTotal"},
    {6092, u"VatTotal"},
    {6014, u"GrandTotal"},
    {6095, u"GrandTotalAmount"},
    {6171, u"N260HearingDescription"},
    {6169, u"N260TimeFormat"},
    {6170, u"N260CurrencyFormat"},
    {6036, nullptr},
    {6062, u"PartyrLO"},
    {6074, u"PartyrLOHeading"},
    {6090, u"SinglePartyrLOHeading"},
};

constexpr TPhraseDefault BreakdownPhraseDefaults[] = {
    {6815, u"The header for the exported document", nullptr, nullptr, u"|$DATA.BillHeader[dd/mm/yy]$|", 0},
    {6816, u"The footer for the exported document", nullptr, nullptr, u"|$DATA.BillFooter[dd/mm/yy]$|", 0},
    {6022, u"The title for a breakdown of costs", u"Breakdown of Costs", nullptr, u"{\\b |$SIMPLETEXT$|}", 0},
    {6111, u"The title for a statement of costs for summary assessment", u"Statement of Costs", nullptr, u"{\\b |$SIMPLETEXT$ ||of $DATA.ReceivingParties$ ||for the $DATA.SASHearingDetail[dd/mm/yy]$ |}", 0},
    {6142, u"The title for a Court of Protection Short Form Bill", u"Bill of Costs", nullptr, u"{\\b |$SIMPLETEXT$ ||of $DATA.ReceivingParties$ |to be assessed on the |$DATA.AssessmentBasis$ ||and paid by $DATA.PayingParties$ ||pursuant to $DATA.AssessmentAuthorities[ddd mmmm yyyy]$|}", 0},
    {6139, u"The Narrative heading for a Court of Protection Short Form Bill", u"Summary of Work Done", nullptr, u"{\\b\\ul |$SIMPLETEXT$ |}", 0},
    {6145, u"The Narrative for a Court of Protection Short Form Bill", nullptr, nullptr, u"|$DATA.Narrative$ |", 0},
    {6009, u"The title for a part where there is more than one part exported", u"Part", nullptr, u"{\\b\\ul ||$SIMPLETEXT$| $DATA.PartNo[o]$|| - $DATA.Description$|| $DATA.DateRange[dd/mm/yy]$|}|\\par\\par $DATA.AdditionalDescription$|", 0},
    {6031, u"Heading for the Profit Costs section", u"Profit Costs", nullptr, u"{\\b\\ul |$SIMPLETEXT$|}", 0},
    {6011, u"Heading for the Disbursements section", u"Disbursements", nullptr, u"{\\b\\ul |$SIMPLETEXT$|}", 0},
    {6112, u"The category name when the option to show categories is selected", nullptr, nullptr, u"|$DATA.CategoryName$|| ($DATA.RateClassIfMulti$ rate)|| (Vat at $DATA.VatRateIfMulti[xx.o%]$) |", 0},
    {6147, u"The disbursement description", nullptr, nullptr, u"|$DATA.Description$ ||(Invoice No: $DATA.InvoiceNo$) ||(Invoice Date: $DATA.InvoiceDate[dd/mm/yy]$) ||($DATA.PercentageIfActive[xx.o]$% |of $DATA.OriginalDisbursementAmount[£txx.oo]$ |claimed) ||$DATA.Estimated$ ||$DATA.Receipt$ ||$DATA.Invoice$ ||$DATA.Paid$ |", 0},
    {6029, u"The total time recorded for an individual item", nullptr, nullptr, u"|$DATA.TimeRC[hhhh_mmmm]$ ||$DATA.ItemsRC[o]$ ||$DATA.LumpSum[(£txx.oo)]$ |", 0},
    {6017, u"The text for the total net and VAT", u"Total", nullptr, nullptr, 0},
    {6006, u"The text used for the total of each part", u"Total Part", nullptr, u"||$SIMPLETEXT$| $DATA.PartNo[o]$|", 0},
    {6057, u"The amount of an individual item", nullptr, nullptr, u"|$DATA.Amount[£txx.oo]$|", 0},
    {6072, u"The VAT on a single disbursement", nullptr, nullptr, u"|$DATA.VatAmount[£txx.oo]$|", 0},
    {6172, u"The statement of truth for a N260 or N260AB", u"The costs stated herein do not exceed the costs which", u"liable to pay in respect of the work which this statement covers. Counsel's fees and other expenses have been incurred in the amounts stated and will be paid to the persons stated.", u"|$SIMPLETEXT$ ||$DATA.ReceivingPartiesSingular$ is ||$DATA.ReceivingPartiesMultiple$ are ||$SIMPLETEXT2$|", 0},
    {6143, u"The certification text for a Court of Protection Short Form Bill", u"I certify that this bill is both accurate and complete", u"Solicitor/Receiver", u"|$SIMPLETEXT$||$PAR$||$SIMPLETEXT2$|", 0},
    {6110, u"The solicitor's signature text on a statement of costs", u"Solicitors for the", nullptr, u"|$DATA.SolicitorName$ ||$PAR$||$SIMPLETEXT$ ||$DATA.ReceivingParties$ |", 0},
    {6167, u"The solicitor's signature text on a Court of Protection Short Form Bill", nullptr, nullptr, u"|$DATA.SolicitorName$ \\par ||$DATA.SolicitorAddress$ \\par ||$DATA.SolicitorDX$ \\par ||$DATA.SolicitorTel$ \\par ||$DATA.SolicitorFax$ \\par ||$DATA.SolicitorEmail$ \\par ||$DATA.SolicitorWeb$ \\par ||$DATA.SolicitorRef$|", 0},
    {6045, u"Heading for the Rates Utilised section", u"Rates Utilised", nullptr, u"{\\b\\ul |$SIMPLETEXT$|}", 0},
    {6106, u"Text used when rates for a part are defined in a separate part", u"Rates as per Part", nullptr, u"||$SIMPLETEXT$ |$DATA.RatesFromPart[o]$|", 0},
    {6107, u"The category heading in the rates utilised section", nullptr, nullptr, u"{\\ul |$DATA.CategoryRatesName$|}", 0},
    {6054, u"Text to describe the preparation rate", u"Preparation", nullptr, nullptr, 0},
    {6048, u"Text to describe the advocacy rate", u"Advocacy", nullptr, nullptr, 0},
    {6055, u"Text to describe the Counsel rate", u"Counsel", nullptr, nullptr, 0},
    {6056, u"Text to describe the travelling & waiting rate", u"Travelling & Waiting", nullptr, nullptr, 0},
    {6051, u"Text to describe the telephone calls rate", u"Telephone Calls", nullptr, nullptr, 0},
    {6053, u"Text to describe the letters out rate", u"Letters Out", nullptr, nullptr, 0},
    {6050, u"Text to describe the emails rate", u"Emails", nullptr, nullptr, 0},
    {6052, u"Text to describe the letters in rate", u"Letters In", nullptr, nullptr, 0},
    {6047, u"Text to describe the COP routine letters rate", u"Routine Letters Out", nullptr, nullptr, 0},
    {6049, u"The amount of each rate", nullptr, nullptr, u"|$DATA.Rate[£txx.oo]$|", 0},
    {6016, u"Text for the Hearings without Counsel section", u"Hearings Without Counsel", nullptr, nullptr, 0},
    {6005, u"Formatting for the Hearings without Counsel section when the option to show categories is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.HearingsWithoutCounsel$|}", 0},
    {6019, u"Text for the Hearings with Counsel section", u"Hearings With Counsel", nullptr, nullptr, 0},
    {6008, u"Formatting for the Hearings with Counsel section when the option to show categories is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.HearingsWithCounsel$|}", 0},
    {6027, u"Text for the Conferences without Counsel section", u"Conferences Without Counsel", nullptr, nullptr, 0},
    {6010, u"Formatting for the Conferences without Counsel section when the option to show categories is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.ConferencesWithoutCounsel$|}", 0},
    {6028, u"Text for the Conferences with Counsel section", u"Conferences With Counsel", nullptr, nullptr, 0},
    {6013, u"Formatting for the Conferences with Counsel section when the option to show categories is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.ConferencesWithCounsel$|}", 0},
    {6030, u"Text for the Advocates' Meetings section", u"Advocates' Meetings", nullptr, nullptr, 0},
    {6015, u"Formatting for the Advocates' Meetings section when the option to show categories is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.AdvocatesMeetings$|}", 0},
    {6035, u"Text for the other procedural steps section", u"Other meetings and conferences", nullptr, nullptr, 0},
    {6021, u"Formatting for the other procedural steps section when the option to show categories is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.OtherProcSteps$|}", 0},
    {6001, u"Text for the Party Work section when the option to show categories is not selected", nullptr, nullptr, u"{\\ul |$DATA.PartyName$|}", 0},
    {6034, u"Formatting for the Party Work section when the option to show categories is selected", nullptr, nullptr, u"{\\b |$PHRASE.PartyWork$|}", 0},
    {6058, u"Text for the Party Attendances section", u"Personal Attendances", nullptr, nullptr, 0},
    {6069, u"Formatting for the Party Attendances section when the options to show parties and categories are selected", nullptr, nullptr, u"{\\ul |$PHRASE.PartyAtts$|}", 0},
    {6088, u"Formatting for the Party Attendances section when the option to show parties is not selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.PartyAtts$|}", 0},
    {6071, u"Text for the Party Long Telephone Calls section ", u"Long Telephone Calls", nullptr, nullptr, 0},
    {6068, u"Formatting for the Party Long Telephone Calls section when the options to show parties and Categories are selected", nullptr, nullptr, u"{\\ul |$PHRASE.PartyLongTCs$|}", 0},
    {6087, u"Formatting for the Party Long Telephone Calls section when the option to show Categories is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.PartyLongTCs$|}", 0},
    {6153, u"Text for the Party Long Letters Out section ", u"Long Letters Out", nullptr, nullptr, 0},
    {6148, u"Formatting for the Party Long Letters Out section when the options to show parties and Categories are selected", nullptr, nullptr, u"{\\ul |$PHRASE.PartyLongLOs$|}", 0},
    {6158, u"Formatting for the Party Long Letters Out section when the option to show Categories is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.PartyLongLOs$|}", 0},
    {6163, u"Text for the Party Long Emails section ", u"Long Emails", nullptr, nullptr, 0},
    {6149, u"Formatting for the Party Long Emails section when the options to show parties and Categories are selected", nullptr, nullptr, u"{\\ul |$PHRASE.PartyLongEOs$|}", 0},
    {6159, u"Formatting for the Party Long Emails section when the option to show Categories is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.PartyLongEOs$|}", 0},
    {6165, u"Text for the Party Long Letters In section ", u"Long Letters In", nullptr, nullptr, 0},
    {6151, u"Formatting for the Party Long Letters In section when the options to show parties and Categories are selected", nullptr, nullptr, u"{\\ul |$PHRASE.PartyLongLIs$|}", 0},
    {6161, u"Formatting for the Party Long Letters In section when the option to show Categories is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.PartyLongLIs$|}", 0},
    {6166, u"Text for the Party Preparation section ", u"Preparation", nullptr, nullptr, 0},
    {6152, u"Formatting for the Party Preparation section when the options to show parties and Categories are selected", nullptr, nullptr, u"{\\ul |$PHRASE.PartyPrep$|}", 0},
    {6162, u"Formatting for the Party Preparation section when the option to show Categories is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.PartyPrep$|}", 0},
    {6066, u"Text for the Party Miscellaneous Attendances section ", u"Miscellaneous Attendances", nullptr, nullptr, 0},
    {6061, u"Formatting for the Party Miscellaneous Attendances section when the options to show parties and Categories are selected", nullptr, nullptr, u"{\\ul |$PHRASE.PartyMisc$|}", 0},
    {6085, u"Formatting for the Party Miscellaneous Attendances section when the option to show Categories is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.PartyMisc$|}", 0},
    {6064, u"Text for the Party Telephone Calls section ", u"Ordinary Telephone Calls", nullptr, nullptr, 0},
    {6075, u"Formatting for the Party Telephone Calls section when the options to show parties and Categories are selected", nullptr, nullptr, u"{\\ul |$PHRASE.PartyTC$|}", 0},
    {6083, u"Formatting for the Party Telephone Calls section when the option to show Categories is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.PartyTC$|}", 0},
    {6067, u"Text for the Party Letters Out section ", u"Letters Out", nullptr, nullptr, 0},
    {6063, u"Formatting for the Party Letters Out section when the options to show parties and Categories are selected", nullptr, nullptr, u"{\\ul |$PHRASE.PartyLO$|}", 0},
    {6086, u"Formatting for the Party Letters Out section when the option to show Categories is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.PartyLO$|}", 0},
    {6065, u"Text for the Party Letters In section ", u"Letters In", nullptr, nullptr, 0},
    {6060, u"Formatting for the Party Letters In section when the options to show parties and Categories are selected", nullptr, nullptr, u"{\\ul |$PHRASE.PartyLI$|}", 0},
    {6084, u"Formatting for the Party Letters In section when the option to show Categories is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.PartyLI$|}", 0},
    {6059, u"Text for the Party Emails section ", u"Emails", nullptr, nullptr, 0},
    {6070, u"Formatting for the Party Emails section when the options to show parties and Categories are selected", nullptr, nullptr, u"{\\ul |$PHRASE.PartyEmails$|}", 0},
    {6089, u"Formatting for the Party Emails section when the option to show Categories is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.PartyEmails$|}", 0},
    {6004, u"Text for the Documents section", u"Documents", nullptr, nullptr, 0},
    {6043, u"Formatting for the Documents section when the option to show Categories is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.Documents$|}", 0},
    {6040, u"Text for the Travelling & Waiting section", u"Travelling & Waiting", nullptr, nullptr, 0},
    {6025, u"Formatting for the Travelling & Waiting section when the option to show Categories is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.TW$|}", 0},
    {6102, u"Text for the Success Fees section", u"Solicitor's success fee", nullptr, u"|$SIMPLETEXT$|| at $DATA.Percentage[xx.o%]$|| (on $DATA.SuccessFeeOn[£txx.oo]$)||$DATA.SFLimit$|| (Vat at $DATA.VatRateIfMulti[xx.o%]$) |", 0},
    {6042, u"Text for the Success Fees section when the option to show Categories is selected", u"Success Fees", nullptr, u"{\\b\\ul |$SIMPLETEXT$|}", 0},
    {6039, u"Text for the Costs of Assessment section", u"Costs of preparing breakdown", nullptr, nullptr, 0},
    {6024, u"Formatting for the Costs of Assessment section when the option to show Categories is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.Costs$|}", 0},
    {6115, u"Text for the Costs of Assessment Success Fees section", u"Success fee on Costs of Assessment", nullptr, u"|$SIMPLETEXT$|| at $DATA.Percentage[xx.o%]$|| (on $DATA.SuccessFeeOn[£txx.oo]$)||$DATA.SFLimit$|| (Vat at $DATA.VatRateIfMulti[xx.o%]$) |", 0},
    {6122, u"Text for the Success Fees section when the option to show Categories is selected", u"Success Fees (on Costs of Assessment)", nullptr, u"{\\b\\ul |$SIMPLETEXT$|}", 0},
    {6114, u"Text for the summarily assessed costs section", u"Summarily Assessed Costs", nullptr, nullptr, 0},
    {6113, u"Formatting for the summarily assessed costs section when the option to show categories is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.SAC$|}", 0},
    {6116, u"Text for the summarily assessed profit section", u"Profit Costs", nullptr, nullptr, 0},
    {6131, u"Formatting for the summarily assessed Profit figure", nullptr, nullptr, u"|$DATA.Profit[£txx.oo]$|", 0},
    {6117, u"Text for the summarily assessed profit VAT section", u"Vat Thereon", nullptr, nullptr, 0},
    {6132, u"Formatting for the summarily assessed Profit VAT figure", nullptr, nullptr, u"|$DATA.ProfitVat[£txx.oo]$|", 0},
    {6118, u"Text for the summarily assessed disbursements section", u"Disbursements", nullptr, nullptr, 0},
    {6133, u"Formatting for the summarily assessed Disbursements figure", nullptr, nullptr, u"|$DATA.Disbs[£txx.oo]$|", 0},
    {6119, u"Text for the summarily assessed disbursements VAT section", u"Vat Thereon", nullptr, nullptr, 0},
    {6134, u"Formatting for the summarily assessed Disbursements VAT figure", nullptr, nullptr, u"|$DATA.DisbsVat[£txx.oo]$|", 0},
    {6120, u"Text for the summarily assessed Counsel section", u"Counsel Costs", nullptr, nullptr, 0},
    {6135, u"Formatting for the summarily assessed Counsel figure", nullptr, nullptr, u"|$DATA.Counsel[£txx.oo]$|", 0},
    {6121, u"Text for the summarily assessed counsel VAT section", u"Vat Thereon", nullptr, nullptr, 0},
    {6136, u"Formatting for the summarily assessed Counsel VAT figure", nullptr, nullptr, u"|$DATA.CounselVat[£txx.oo]$|", 0},
    {6033, u"Text for the Counsel Fees section", u"Counsel's Fees", nullptr, nullptr, 0},
    {6020, u"Formatting for the Counsel Fees section when the option to show Disbursements is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.CounselFees$|}", 0},
    {6038, u"Text for the Expert Fees section", u"Expert Fees", nullptr, nullptr, 0},
    {6023, u"Formatting for the Expert Fees section when the option to show Disbursements is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.ExpertFees$|}", 0},
    {6018, u"Text for the Other Disbursements section", u"Other Disbursements", nullptr, nullptr, 0},
    {6007, u"Formatting for the Other Disbursements section when the option to show Disbursements is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.OtherDisbs$|}", 0},
    {6012, u"Text for the Success Fee Disbursements section", u"Additional Liabitility Disbursements", nullptr, nullptr, 0},
    {6000, u"Formatting for the Success Fee Disbursements section when the option to show Disbursements is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.SFDisbs$|}", 0},
    {6130, u"Text for the Counsel Success Fees section", u"Counsel's Success Fees", nullptr, nullptr, 0},
    {6026, u"Formatting for the Counsel Success Fees section when the option to show Disbursements is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.CounselSFFees$|}", 0},
    {6129, u"Text for a Counsel's Success Fees entry", u"Success fee", nullptr, u"|$SIMPLETEXT$|| for $DATA.Description$|| at $DATA.Percentage[xx.o%]$|| (on $DATA.SuccessFeeOn[£txx.oo]$)|", 0},
    {6104, u"The amount of Counsel's Success Fees", nullptr, nullptr, u"|$DATA.CounselSFAmount[£txx.oo]$|", 0},
    {6105, u"VAT on Counsel's Success Fees", nullptr, nullptr, u"|$DATA.CounselSFVat[£txx.oo]$|", 0},
    {6811, u"Costs Draftsman's fee as a disbursement", u"Costs Draftsman's fee for preparing breakdown.", nullptr, nullptr, 0},
    {6813, u"Costs Draftsman's fee as a lump sum profit cost", u"Costs Draftsman's fee for preparing breakdown.", nullptr, nullptr, 0},
    {6812, u"Costs Draftsman's fee at a pseudo-hourly rate", u"Costs Draftsman's fee for preparing breakdown.", nullptr, nullptr, 0},
    {6814, u"Costs Draftsman's minimum fee", u" (minimum fee)", nullptr, nullptr, 0},
    {6077, u"The text used for the total profit costs", nullptr, nullptr, nullptr, 0},
    {6098, u"The text used when the profit costs are limited", u"Limited to", nullptr, nullptr, 0},
    {6099, u"The total profit costs after any limitation", nullptr, nullptr, u"|$DATA.ActualProfitIP[£txx.oo]$|", 0},
    {6097, u"The total profit costs prior to any limitation", nullptr, nullptr, u"|$DATA.TotalProfitIP[£txx.oo]$|", 0},
    {6096, u"The total VAT on profit costs after any limitation", nullptr, nullptr, u"|$DATA.ActualProfitVat[£txx.oo]$|", 0},
    {6080, u"The text used for the total disbursements", nullptr, nullptr, nullptr, 0},
    {6081, u"The total disbursements figure", nullptr, nullptr, u"|$DATA.TotalDisbsIP[£txx.oo]$|", 0},
    {6082, u"The total VAT on disbursements", nullptr, nullptr, u"|$DATA.TotalDisbsVat[£txx.oo]$|", 0},
    {6002, u"The heading for the part summary if more than one part", u"Summary", nullptr, u"{\\b\\ul |$SIMPLETEXT$|}", 0},
    {6046, u"The text for each item in the part summary", u"Part", nullptr, u"||$SIMPLETEXT$| $DATA.PartNo[o]$|", 0},
    {6037, u"The text used for the total of the part summary", u"", nullptr, nullptr, 0},
    {6091, u"The total net figure", nullptr, nullptr, u"|$DATA.NetTotal[£txx.oo]$|", 0},
    {6092, u"The total VAT figure", nullptr, nullptr, u"|$DATA.VatTotal[£txx.oo]$|", 0},
    {6014, u"The text used for the grand total", u"Grand Total", nullptr, nullptr, 0},
    {6095, u"The text used for the grand total", nullptr, nullptr, u"|{\\b\\ul $DATA.GrandTotal[£txx.oo]$}|", 0},
    {6171, u"The formatting for the date element in the hearing description of the N260 form.", nullptr, nullptr, u"{\\b |$DATA.N260HearingDescription[dd/mm/yy]$|}", 0},
    {6169, u"The formatting for time elements within the N260 form.", nullptr, nullptr, u"[hh:mm]", pdFormatOnly | pdNoStyleFormatting},
    {6170, u"The formatting for currency elements within the N260 form.", nullptr, nullptr, u"[xx.oo]", pdFormatOnly | pdNoStyleFormatting},
    {6062, u"Text for the Party COP Routine Letters section ", u"Routine Letters Out", nullptr, nullptr, 0},
    {6074, u"Formatting for the Party COP Routine Letters section when the options to show parties and Categories are selected", nullptr, nullptr, u"{\\ul |$PHRASE.PartyrLO$|}", 0},
    {6090, u"Formatting for the Party RCOP outine Letters section when the option to show Categories is selected", nullptr, nullptr, u"{\\b\\ul |$PHRASE.PartyrLO$|}", 0},
};

// General phrases, in the order in which they are appended. The first column is a label for the
// list and not a lookup name: 6143 is labelled "COP Short Form Certification" here, but its name
// is COPCertification. Header 6815 and footer 6816 are not in BreakdownPhraseNames, so these two
// rows depend on the common phrases, while the other rows are own phrases.
constexpr TPhraseListEntry BreakdownExportPhrases[] = {
    {u"Header", 6815, lcAlways},
    {u"Footer", 6816, lcAlways},
    {u"Title", 6022, lcAlways},
    {u"Statement of Costs Title", 6111, lcAlways},
    {u"COP Short Form Title", 6142, lcAlways},
    {u"COP Short Form Narrative Heading", 6139, lcAlways},
    {u"COP Short Form Narrative", 6145, lcAlways},
    {u"Part Title", 6009, lcAlways},
    {u"Profit Heading", 6031, lcAlways},
    {u"Disbursements Heading", 6011, lcAlways},
    {u"Category Name", 6112, lcAlways},
    {u"Disbursement Item", 6147, lcAlways},
    {u"Time", 6029, lcAlways},
    {u"Total", 6017, lcAlways},
    {u"Part Total", 6006, lcAlways},
    {u"Item Amount", 6057, lcAlways},
    {u"Vat Amount", 6072, lcAlways},
    {u"Statement of Truth", 6172, lcAlways},
    {u"COP Short Form Certification", 6143, lcAlways},
    {u"Solicitor Signature", 6110, lcAlways},
    {u"COP Short Form Solicitor Details", 6167, lcAlways},
};

// The rate labels are phrases separate from the section texts, even where the wording is the same.
// 6053 and 6067 both default to "Letters Out", and 6056 and 6040 both to "Travelling & Waiting";
// changing one leaves the other as it was. ImportKR2Settings sets 6067 and 6040 only, so after an
// import a section and its rate label can read differently. The labels from 6054 to 6047 have text
// and no template, whereas 6049 is a template for the figure and has no text.
constexpr TPhraseListEntry BreakdownRatesExportPhrases[] = {
    {u"Rates Heading", 6045, lcAlways},
    {u"Rates From Part", 6106, lcAlways},
    {u"Rates Category Heading", 6107, lcAlways},
    {u"Rates Hourly", 6054, lcAlways},
    {u"Rates Advocacy", 6048, lcAlways},
    {u"Rates Counsel", 6055, lcAlways},
    {u"Rates Travelling & Waiting", 6056, lcAlways},
    {u"Rates Telephone Calls", 6051, lcAlways},
    {u"Rates Letters Out", 6053, lcAlways},
    {u"Rates Email", 6050, lcAlways},
    {u"Rates letters In", 6052, lcAlways},
    {u"Rates COP Routine Letters", 6047, lcAlways},
    {u"Rates Item Amount", 6049, lcAlways},
};

// Six pairs, each a section text followed by its heading. The heading has no wording of its own:
// 6005 is only the bold underlined template around $PHRASE.HearingsWithoutCounsel$, so the words
// "Hearings Without Counsel" are edited once, in 6016. Keep each pair together when adding a kind
// of step, and give the new heading a template that names its partner.
constexpr TPhraseListEntry BreakdownProcStepExportPhrases[] = {
    {u"Hearings Without Counsel", 6016, lcAlways},
    {u"Hearings Without Counsel Heading", 6005, lcAlways},
    {u"Hearings With Counsel", 6019, lcAlways},
    {u"Hearings With Counsel Heading", 6008, lcAlways},
    {u"Conferences Without Counsel", 6027, lcAlways},
    {u"Conferences Without Counsel Heading", 6010, lcAlways},
    {u"Conferences With Counsel", 6028, lcAlways},
    {u"Conferences With Counsel Heading", 6013, lcAlways},
    {u"Advocates Meetings", 6030, lcAlways},
    {u"Advocates Meetings Heading", 6015, lcAlways},
    {u"Other Procedural Steps", 6035, lcAlways},
    {u"Other Procedural Steps Heading", 6021, lcAlways},
};

// Party Work is a pair; the sections after it come in threes: the text, the heading used below a
// party, and the heading used when parties are not shown. Both headings take their words from the
// text phrase and differ in style. For attendances, 6058 holds "Personal Attendances", 6069
// underlines it, and 6088 makes it bold and underlined. 6001 differs from the other text phrases
// here in having no simple text, since its template prints $DATA.PartyName$.
constexpr TPhraseListEntry BreakdownPartyExportPhrases[] = {
    {u"Party Work", 6001, lcAlways},
    {u"Party Work Heading", 6034, lcAlways},
    {u"Party Attendances", 6058, lcAlways},
    {u"Party Attendances Heading", 6069, lcAlways},
    {u"Single Party Attendances Heading", 6088, lcAlways},
    {u"Party Long Telephone Calls", 6071, lcAlways},
    {u"Party Long Telephone Calls Heading", 6068, lcAlways},
    {u"Single Party Long Telephone Calls Heading", 6087, lcAlways},
    {u"Party Long Letters Out", 6153, lcAlways},
    {u"Party Long Letters Out Heading", 6148, lcAlways},
    {u"Single Party Long Letters Out Heading", 6158, lcAlways},
    {u"Party Long Emails", 6163, lcAlways},
    {u"Party Long Emails Heading", 6149, lcAlways},
    {u"Single Party Long Emails Heading", 6159, lcAlways},
    {u"Party Long Letters In", 6165, lcAlways},
    {u"Party Long Letters In Heading", 6151, lcAlways},
    {u"Single Party Long Letters In Heading", 6161, lcAlways},
    {u"Party Preparation", 6166, lcAlways},
    {u"Party Preparation Heading", 6152, lcAlways},
    {u"Single Party Preparation Heading", 6162, lcAlways},
    {u"Party Misc. Attendances", 6066, lcAlways},
    {u"Party Misc. Attendances Heading", 6061, lcAlways},
    {u"Single Party Misc. Attendances Heading", 6085, lcAlways},
    {u"Party Telephone Calls", 6064, lcAlways},
    {u"Party Telephone Calls Heading", 6075, lcAlways},
    {u"Single Party Telephone Calls Heading", 6083, lcAlways},
    {u"Party Letters Out", 6067, lcAlways},
    {u"Party Letters Out Heading", 6063, lcAlways},
    {u"Single Party Letters Out Heading", 6086, lcAlways},
    {u"Party Letters In", 6065, lcAlways},
    {u"Party Letters In Heading", 6060, lcAlways},
    {u"Single Party Letters In Heading", 6084, lcAlways},
    {u"Party Emails", 6059, lcAlways},
    {u"Party Emails Heading", 6070, lcAlways},
    {u"Single Party Emails Heading", 6089, lcAlways},
};

// Five pairs of item and heading, but not all are linked in the same way. The headings for
// documents, travelling and costs repeat their partner through $PHRASE. The success fee headings
// 6042 and 6122 hold their own words instead, because the item templates 6102 and 6115 also print
// a percentage, a base amount and a VAT rate, which don't belong in a heading. Rewording 6102
// therefore leaves heading 6042 unchanged.
constexpr TPhraseListEntry BreakdownOtherProfitExportPhrases[] = {
    {u"Documents", 6004, lcAlways},
    {u"Documents Heading", 6043, lcAlways},
    {u"Travelling & Waiting", 6040, lcAlways},
    {u"Travelling & Waiting Heading", 6025, lcAlways},
    {u"Success Fee", 6102, lcAlways},
    {u"Success Fees Heading", 6042, lcAlways},
    {u"Costs", 6039, lcAlways},
    {u"Costs Heading", 6024, lcAlways},
    {u"Costs Success Fee", 6115, lcAlways},
    {u"Costs Success Fees Heading", 6122, lcAlways},
};

// After the section text and its heading come three groups of four, for profit costs,
// disbursements and counsel: label, figure, VAT label, VAT figure. The labels are plain text and
// the figures are templates, so 6116 gives "Profit Costs" and 6131 prints $DATA.Profit$ as
// currency. "Vat Thereon" is stored three times, as 6117, 6119 and 6121, so that each can be
// reworded alone.
constexpr TPhraseListEntry BreakdownSACExportPhrases[] = {
    {u"Summarily Assessed Costs", 6114, lcAlways},
    {u"Summarily Assessed Costs Heading", 6113, lcAlways},
    {u"Summarily Assessed Profit Costs", 6116, lcAlways},
    {u"Summarily Assessed Profit Costs Figure", 6131, lcAlways},
    {u"Vat on Summarily Assessed Profit Costs", 6117, lcAlways},
    {u"Vat on Summarily Assessed Profit Costs Figure", 6132, lcAlways},
    {u"Summarily Assessed Disbursements", 6118, lcAlways},
    {u"Summarily Assessed Disbursements Figure", 6133, lcAlways},
    {u"Vat on Summarily Assessed Disbursements", 6119, lcAlways},
    {u"Vat on Summarily Assessed Disbursements Figure", 6134, lcAlways},
    {u"Summarily Assessed Counsel Fees", 6120, lcAlways},
    {u"Summarily Assessed Counsel Fees Figure", 6135, lcAlways},
    {u"Vat on Summarily Assessed Counsel Fees", 6121, lcAlways},
    {u"Vat on Summarily Assessed Counsel Fees Figure", 6136, lcAlways},
};

// Five pairs of text and heading, then three phrases for a single counsel's success fee: the
// description 6129, the amount 6104 and the VAT 6105. 6130 names the whole section, while 6129
// describes one entry with its percentage and base amount; their labels differ by little, so check
// the ID when editing.
constexpr TPhraseListEntry BreakdownDisbsExportPhrases[] = {
    {u"Counsel Fees", 6033, lcAlways},
    {u"Counsel Fees Heading", 6020, lcAlways},
    {u"Expert Fees", 6038, lcAlways},
    {u"Expert Fees Heading", 6023, lcAlways},
    {u"Other Disbursements", 6018, lcAlways},
    {u"Other Disbursements Heading", 6007, lcAlways},
    {u"Success Fee Disbursements", 6012, lcAlways},
    {u"Success Fee Disbursements Heading", 6000, lcAlways},
    {u"Counsel's Success Fees", 6130, lcAlways},
    {u"Counsel's Success Fees Heading", 6026, lcAlways},
    {u"Counsel's Success Fee Item", 6129, lcAlways},
    {u"Counsel's Success Fees Amount", 6104, lcAlways},
    {u"Counsel's Success Fees Vat", 6105, lcAlways},
};

// None of these four IDs is in BreakdownPhraseNames, so they are common phrases that this class
// only words, through BreakdownPhraseDefaults. PhraseByID finds them because it passes ciFees to
// the common lookup. 6811, 6812 and 6813 start with the same sentence but stay separate, one for
// each way of charging the fee. The text of 6814 begins with a space, so it can directly follow
// another text; trimming it would run the words together.
constexpr TPhraseListEntry BreakdownCostsExportPhrases[] = {
    {u"Costs Draftsman's Fee Disbursement", 6811, lcAlways},
    {u"Costs Draftsman's Fee Lump Sum", 6813, lcAlways},
    {u"Costs Draftsman's Fee Hourly", 6812, lcAlways},
    {u"Costs Draftsman's Minimum Fee", 6814, lcAlways},
};

// Captions and figures are separate phrases: 6014 holds the words "Grand Total" and 6095 the
// template for the amount. 6097 and 6099 are easily confused: 6097 prints $DATA.TotalProfitIP$,
// the profit costs before a limit, and 6099 prints $DATA.ActualProfitIP$, the sum after it, with
// 6098 giving the words "Limited to". The captions 6077 and 6080 start with neither text nor
// template.
constexpr TPhraseListEntry BreakdownTotalExportPhrases[] = {
    {u"Profit Total", 6077, lcAlways},
    {u"Profit Limited", 6098, lcAlways},
    {u"Profit Total Amount", 6099, lcAlways},
    {u"Profit Pre Limitation", 6097, lcAlways},
    {u"Profit Total Vat", 6096, lcAlways},
    {u"Disbs Total", 6080, lcAlways},
    {u"Disbs Total Amount", 6081, lcAlways},
    {u"Disbs Total Vat", 6082, lcAlways},
    {u"Part Summary Heading", 6002, lcAlways},
    {u"Part Summary Item", 6046, lcAlways},
    {u"Part Summary Total", 6037, lcAlways},
    {u"Net Total", 6091, lcAlways},
    {u"Vat Total", 6092, lcAlways},
    {u"Grand Total", 6014, lcAlways},
    {u"Grand Total Amount", 6095, lcAlways},
};

// 6171 is an ordinary template with a $DATA field. 6169 and 6170 are patterns alone, [hh:mm] and
// [xx.oo], marked in the defaults table with pdFormatOnly and pdNoStyleFormatting.
// GetN260ExportPhrases can add one more row after these at run time, which a constant table could
// not decide.
constexpr TPhraseListEntry BreakdownN260ExportPhrases[] = {
    {u"Hearing Description", 6171, lcAlways},
    {u"Time Format", 6169, lcAlways},
    {u"Currency Format", 6170, lcAlways},
};
// One row of the version-2 import: where to read a text, what to use when it is not there, and
// which phrase receives it. Plain char strings are enough because they are converted to QString at
// the moment of the call.
struct TBreakdownKR2Text
{
    // Must match the entry in the settings file, since a key that isn't found yields Default
    // instead of the user's wording.
    const char* Key;
    // Fallback wording of version 2, which may differ from this class's own default: 6058 has
    // "Attendances" here and "Personal Attendances" in BreakdownPhraseDefaults. It is converted as
    // Latin-1, one character per byte, so a pound sign typed in a UTF-8 source would turn into two
    // characters; keep these strings to ASCII.
    const char* Default;
    // Has to be an ID from BreakdownPhraseNames. The import uses the phrase it finds without a
    // null test, so a common ID such as 6811 must not be put here.
    int ID;
};

// The version-2 keys of the section "ExportDefs", each the simple text of
// one phrase.
constexpr TBreakdownKR2Text BreakdownKR2Texts[] = {
    {"BKTitle", "Breakdown of Costs", 6022},
    {"BKHearings", "Hearings without Counsel", 6016},
    {"BKHearingsCol", "Hearings with Counsel", 6019},
    {"BKPartyAtts", "Attendances", 6058},
    {"BKPartyLongTCs", "Long Telephone Calls", 6071},
    {"BKPartyTCs", "Ordinary Telephone Calls", 6064},
    {"BKPartyLOs", "Letters Out", 6067},
    {"BKPartyLIs", "Letters In", 6065},
    {"COPPartyrLOs", "Routine Letters Out", 6062},
    {"BKDocsHeading", "Documents", 6004},
    {"BKTWHeading", "Travelling & Waiting", 6040},
    {"BKCostsHeading", "Costs of Preparing Breakdown", 6039},
    {"BKCounselHeading", "Counsel's Fees", 6033},
    {"BKCounselSFHeading", "Counsel's Success Fee", 6130},
    {"BKGrandTotal", "Grand Total", 6014},
};

} // namespace

// Class description for callers that have no object at hand; ClassType gives the same one through
// an instance.
const TkrClassInfo& TBreakdownExportOptions::StaticClass()
{
    // The second template argument names the parent class and has to follow the real base if that
    // ever changes. The string is the class's name as text, which the compiler does not compare
    // with the type, so a rename must update it by hand.
    return kr::ClassInfoFor<TBreakdownExportOptions, TkrExportOptions>("TBreakdownExportOptions");
}
const TkrClassInfo& TBreakdownExportOptions::ClassType() const { return StaticClass(); }

// Leaves the object ready for use: when it returns, the own phrases exist and hold their default
// texts, with no settings loaded yet.
TBreakdownExportOptions::TBreakdownExportOptions(TGridObject* aParent) : TkrExportOptions(6800, aParent)
{
    // The phrases must be created before DefaultValues runs, because the defaults are matched to
    // phrases by ID and there would be nothing to fill. std::size takes the count from the array
    // itself, so a new row needs no other edit here, and passing a pointer by mistake would not
    // compile.
    CreateOwnPhrases(BreakdownPhraseNames, std::size(BreakdownPhraseNames), false);
    // Has to be called here even if the base constructor sets its own defaults: while a base
    // constructor runs, C++ does not dispatch to overrides in this class, so the breakdown table
    // would not be applied.
    DefaultValues();
}

// Restores the standard wording, both at construction and whenever it is called later. It is the
// one place where BreakdownPhraseDefaults is applied, so texts that were loaded or imported are
// replaced when it runs.
void TBreakdownExportOptions::DefaultValues()
{
    // The base goes first so that this class has the last word. The table below also covers the
    // common phrases 6811 to 6816, and in the reverse order a base default for one of them would
    // replace the breakdown wording.
    TkrExportOptions::DefaultValues();
    // Works on phrases that already exist. A row is tied to its phrase by ID, not by position,
    // which is why this table can be ordered differently from BreakdownPhraseNames: 6815 comes
    // first here and is not in that table at all.
    ApplyDefaults(BreakdownPhraseDefaults, std::size(BreakdownPhraseDefaults));
}

// Reads in the same sequence as SaveSettings writes: base settings, own phrases, then the three
// display flags. The node names are repeated as literals in both methods and must stay equal, or a
// saved flag is not found again.
void TBreakdownExportOptions::LoadSettings(TXmlNode Node)
{
    TkrExportOptions::LoadSettings(Node);
    // The test comes after the base call, so the base class receives a null node too. With a null
    // node this class reads nothing more, and its own phrases and flags keep the values they had.
    if (!Node)
        return;
    LoadOwnPhrases(Node);
    // The three flags go by reference to the member, so the helper writes straight into the object
    // and there is no result to check. They are independent of each other, and their order does
    // not matter.
    kr::ReadOptionBool(Node, "DefaultShowDisbs", FDefaultShowDisbs);
    kr::ReadOptionBool(Node, "DefaultShowCategories", FDefaultShowCategories);
    kr::ReadOptionBool(Node, "DefaultShowParties", FDefaultShowParties);
}

// OverriddenOnly narrows what is written for the base settings and the own phrases. It is not
// applied to the three flags, so a node saved with it set still carries their current values.
void TBreakdownExportOptions::SaveSettings(TXmlNode Node, bool OverriddenOnly) const
{
    TkrExportOptions::SaveSettings(Node, OverriddenOnly);
    // As in LoadSettings, the base class is called even for a null node, and only the part
    // belonging to this class is skipped.
    if (!Node)
        return;
    SaveOwnPhrases(Node, OverriddenOnly);
    // Written whatever their value and whatever OverriddenOnly says. A reader of the node
    // therefore can't conclude from their presence that the user changed them.
    kr::WriteOptionBool(Node, "DefaultShowDisbs", FDefaultShowDisbs);
    kr::WriteOptionBool(Node, "DefaultShowCategories", FDefaultShowCategories);
    kr::WriteOptionBool(Node, "DefaultShowParties", FDefaultShowParties);
}

// Takes over wording from a version-2 settings file. Only the simple texts in BreakdownKR2Texts
// are set here, not the templates: an imported BKTitle of "Bill" goes into 6022 and is still shown
// through the bold template. Phrases outside that table are not touched by the loop.
void TBreakdownExportOptions::ImportKR2Settings(const kr::TIniFile& Ini)
{
    TkrExportOptions::ImportKR2Settings(Ini);
    const QString Section = QStringLiteral("ExportDefs");
    // Every row assigns a text, even when the file has no such key. If BKPartyAtts is absent, the
    // fallback "Attendances" replaces whatever 6058 held, including the default "Personal
    // Attendances". Settings that should win over the import must be applied after it. Headings
    // that refer to these phrases by name, such as 6069 for 6058, need no row of their own.
    for (const TBreakdownKR2Text& T : BreakdownKR2Texts)
        OwnPhraseByID(T.ID)->SetSimpleText(
            Ini.ReadString(Section, QLatin1String(T.Key), QString::fromLatin1(T.Default)));
}

// Clears the base part first and then the phrases of this class. The standard texts are not put
// back by a step in this method; a caller who wants them has to call DefaultValues.
void TBreakdownExportOptions::Clear()
{
    TkrExportOptions::Clear();
    ClearOwnPhrases();
}

// Finds a phrase by number, with own phrases taking precedence. 6022 is in BreakdownPhraseNames
// and is returned by the first lookup; 6815 is not, so it goes on to the common phrases. The
// method is const but hands out a non-const pointer, so a caller can change a phrase through a
// const options object.
TExportPhrase* TBreakdownExportOptions::PhraseByID(int ID) const
{
    if (TExportPhrase* Own = OwnPhraseByID(ID))
        return Own;
    // The mask states which groups of common phrases belong to a breakdown: fees and header or
    // footer. The list and defaults tables use 6811 to 6816 from outside the own phrases, so
    // dropping a group here would cut off lookups for IDs those tables still mention. The result
    // is passed on as it is.
    return CommonPhraseByID(ID, ciFees | ciHeaderFooter);
}

// Same precedence as PhraseByID, but the key is the Name column of BreakdownPhraseNames, not the
// label shown in the lists: "PartyTC" finds 6064, while its label "Party Telephone Calls" is not a
// name in that table.
TExportPhrase* TBreakdownExportOptions::PhraseByName(const QString& Name) const
{
    if (TExportPhrase* Own = OwnPhraseByName(Name))
        return Own;
    // The fallback is the base class's full name lookup, without the group mask used in
    // PhraseByID. The two methods can therefore differ in which common phrases they reach.
    return TkrExportOptions::PhraseByName(Name);
}

// The first of ten getters, each tied to one list table, so a caller can fetch the groups
// separately or gather several in one list. The order of the calls sets the order of the groups,
// and the table sets the order within a group.
void TBreakdownExportOptions::GetExportPhrases(TExportPhraseList& List) const
{
    // The tables hold IDs while a list element pairs a label with a phrase, so the IDs are
    // resolved against this object at the time of the call. The phrases must already exist, and a
    // list built from one options object refers to the phrases of that object.
    AppendPhraseList(List, BreakdownExportPhrases, std::size(BreakdownExportPhrases));
}

void TBreakdownExportOptions::GetRatesExportPhrases(TExportPhraseList& List) const
{
    AppendPhraseList(List, BreakdownRatesExportPhrases, std::size(BreakdownRatesExportPhrases));
}

void TBreakdownExportOptions::GetProcStepExportPhrases(TExportPhraseList& List) const
{
    AppendPhraseList(List, BreakdownProcStepExportPhrases, std::size(BreakdownProcStepExportPhrases));
}

// The largest group. The text and both heading variants are offered whatever the display flags
// are, since the rows all carry lcAlways and nothing here looks at FDefaultShowParties or
// FDefaultShowCategories.
void TBreakdownExportOptions::GetPartyExportPhrases(TExportPhraseList& List) const
{
    AppendPhraseList(List, BreakdownPartyExportPhrases, std::size(BreakdownPartyExportPhrases));
}

void TBreakdownExportOptions::GetOtherProfitExportPhrases(TExportPhraseList& List) const
{
    AppendPhraseList(List, BreakdownOtherProfitExportPhrases, std::size(BreakdownOtherProfitExportPhrases));
}

void TBreakdownExportOptions::GetSACExportPhrases(TExportPhraseList& List) const
{
    AppendPhraseList(List, BreakdownSACExportPhrases, std::size(BreakdownSACExportPhrases));
}

void TBreakdownExportOptions::GetDisbsExportPhrases(TExportPhraseList& List) const
{
    AppendPhraseList(List, BreakdownDisbsExportPhrases, std::size(BreakdownDisbsExportPhrases));
}

// Unlike the groups around it, this one contains no own phrases, so its content depends entirely
// on the common fee phrases of the base class.
void TBreakdownExportOptions::GetCostsExportPhrases(TExportPhraseList& List) const
{
    AppendPhraseList(List, BreakdownCostsExportPhrases, std::size(BreakdownCostsExportPhrases));
}

void TBreakdownExportOptions::GetTotalExportPhrases(TExportPhraseList& List) const
{
    AppendPhraseList(List, BreakdownTotalExportPhrases, std::size(BreakdownTotalExportPhrases));
}

// The only getter whose result depends on the running program: three fixed rows, plus a fourth in
// the budget edition. Karvell is used without a null test, so the application object must exist
// before this is called; the other getters don't need it.
void TBreakdownExportOptions::GetN260ExportPhrases(TExportPhraseList& List) const
{
    AppendPhraseList(List, BreakdownN260ExportPhrases, std::size(BreakdownN260ExportPhrases));
    // The edition is known only at run time, so this row is appended by hand after the fixed ones.
    // It carries the same label as 6172 in BreakdownExportPhrases; a caller who joins both groups
    // gets "Statement of Truth" twice in a budget edition and must not treat labels as unique
    // keys.
    if (Karvell->BudgetEdition())
        List.append({QStringLiteral("Statement of Truth"), BDStatementOfTruth()});
}
