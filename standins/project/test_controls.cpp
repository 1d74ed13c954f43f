/*
 * Lets a script read and steer the state of a session: its traffic figures, the call that is to
 * fail, the editing flag and the open project. The members work directly on the shared Session, so
 * a change takes effect for the other objects that use it.
 */
#include "standins/project/test_controls.h"

#include "standins/automation/served_object.h"

namespace keldrin::standin::project {
namespace {

class TestControls : public ServedObject<TestControls> {
public:
    // The base gets a Traffic of its own, while the members report the session's. Passing the
    // session's here would mix calls on this object into the figures it reads.
    explicit TestControls(std::shared_ptr<Session> session)
        : ServedObject("TestControls", std::make_shared<Traffic>()), session_(std::move(session)) {}

    static const std::vector<Member>& Members() {
        static const std::vector<Member> members{
            {{"Calls"}, Figure<&Traffic::calls>},
            {{"LookUps"}, Figure<&Traffic::look_ups>},
            {{"LiveObjects"}, Figure<&Traffic::live_objects>},
            {{"FailingCall"},
             Figure<&Traffic::failing_call>,
             [](TestControls& c, const Arguments& a) {
                 c.session_->traffic->failing_call = a.Integer(kNewValue);
             }},
            {{"EditMode"},
             [](TestControls& c, const Arguments&) { return Variant(c.session_->editing); },
             [](TestControls& c, const Arguments& a) { c.session_->editing = a.Flag(kNewValue); }},
            {{"CloseProject"}, [](TestControls& c, const Arguments&) {
                 // Objects that refer to the project stay alive, but their ProjectRef refuses from
                 // now on.
                 c.session_->Close();
                 return Variant();
             }}};
        return members;
    }

private:
    // kFigure is a pointer to a member of Traffic, so one template serves all the counts.
    template <auto kFigure>
    static Variant Figure(TestControls& controls, const Arguments&) {
        return static_cast<std::int32_t>((*controls.session_->traffic).*kFigure);
    }

    std::shared_ptr<Session> session_;
};

}  // namespace

ObjectRef MakeTestControls(std::shared_ptr<Session> session) {
    return std::make_shared<TestControls>(std::move(session));
}

}  // namespace keldrin::standin::project
