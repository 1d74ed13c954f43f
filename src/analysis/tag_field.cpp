#include "analysis/tag_field.h"

namespace keldrin {

std::string PathTag(int path) {
    return "P" + std::to_string(path);
}

// A formula that gives the empty text is switched on and off again; its results stay.
FieldId ClearTagField(const AnalysisContext& context) {
    constexpr std::int32_t kNoAttribute = 0;
    constexpr std::int32_t kFormulaAttribute = 1;
    constexpr std::int32_t kSummariesNotCalculated = 10;
    constexpr std::int32_t kSummariesByFormula = 11;

    const ProjectApp& app = context.app;
    const FieldId field = app.FieldNameToFieldConstant(context.settings.EmptyField);
    app.CustomFieldSetFormula(field, R"("")");
    app.CustomFieldProperties(field, kFormulaAttribute, kSummariesByFormula);
    app.CustomFieldProperties(field, kNoAttribute, kSummariesNotCalculated);
    return field;
}

}  // namespace keldrin
