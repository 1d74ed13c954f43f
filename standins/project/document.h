// One open project: its plan, its window, and the edits that a caller can make. An edit that is
// refused changes nothing.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "standins/project/view.h"

namespace keldrin::standin::project {

class Document {
public:
    // Calculates the schedule, and throws when that cannot be done.
    Document(Schedule schedule, const Regional& regional, const Options& options);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const Plan& GetPlan() const { return plan_; }
    const Notation& GetNotation() const { return notation_; }
    View& GetView() { return view_; }

    // Both throw when there is none.
    Row RowOf(UniqueId task) const;
    const Field& FieldNamed(std::string_view name) const;

    std::string Text(Row row, const Field& field) const;
    // In manual calculation this moves no task but the one written to.
    void Write(Row row, const Field& field, const Variant& value);
    Row AddTask(std::string name);
    // With the tasks under it.
    void DeleteTask(Row row);
    void CalculateAll();

    // The only formula understood is a text in double quotes, for a text field.
    void SetFormula(const Field& field, std::string_view formula);
    // A field that stops using its formula keeps the values that it gave.
    void UseFormula(const Field& field, bool use, bool in_summaries);

private:
    struct Formula {
        std::string result;
        bool in_use = false;
    };

    void WriteKept(Task& task, const Field& field, const Variant& value);
    void WriteScheduled(Task& task, const Field& field, const Variant& value) const;
    std::optional<Date> ReadDate(const Variant& value, bool is_finish) const;
    void Recalculate(Row edited);

    const Options& options_;
    Plan plan_;
    Notation notation_;
    View view_;
    std::map<FieldId, Formula> formulas_;
};

}  // namespace keldrin::standin::project
