#include "export/model/templatequeries.h"

// Until the template class answers them, every template counts as none:
// no funding flags and no property phrases.
namespace kr::exportmodel {

bool TemplateIsCLS(const TExportingTemplate*) { return false; }
bool TemplateIsIP(const TExportingTemplate*) { return false; }
bool TemplateSplitCLSIP(const TExportingTemplate*) { return false; }
bool TemplateFundingCondition(const TExportingTemplate*, const QString&, bool&) { return false; }
QString TemplatePropertySimpleText(const TExportingTemplate*, TPropertyPhraseGetter) { return {}; }

} // namespace kr::exportmodel
