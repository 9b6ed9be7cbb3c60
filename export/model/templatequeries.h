// What the export lines and parts ask of the template that prints them:
// its funding flags and the simple texts of its property phrases. Each
// answer is neutral (false, empty) without a template. The funding
// conditions of the token language are kr::TemplateFundingCondition
// (exportingtemplate.h).
#pragma once

#include <QtCore/QString>

class TExportingTemplate;
class TPropertyPhrase;
class TPropertyPhrases;

namespace kr::exportmodel {

bool TemplateIsCLS(const TExportingTemplate* T);
bool TemplateIsIP(const TExportingTemplate* T);
bool TemplateSplitCLSIP(const TExportingTemplate* T);

using TPropertyPhraseGetter = TPropertyPhrase* (TPropertyPhrases::*)() const;
// The simple text of one property phrase of the template's own options.
QString TemplatePropertySimpleText(const TExportingTemplate* T, TPropertyPhraseGetter Which);

} // namespace kr::exportmodel
