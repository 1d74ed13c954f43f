#include "standins/support/support.h"

#include "standins/automation/served_object.h"

namespace keldrin::standin {
namespace {

class Support final : public ServedObject<Support> {
public:
    explicit Support(std::shared_ptr<SupportDesk> desk)
        : ServedObject("Support", desk->traffic), desk_(std::move(desk)) {}

    static const std::vector<Member>& Members() {
        static const std::vector<Member> members{
            {{"ApplicationName"}, nullptr, Store<&Support::application_name_>},
            {{"VersionNumberMajor"}, nullptr, Store<&Support::major_>},
            {{"VersionNumberMinor"}, nullptr, Store<&Support::minor_>},
            {{"VersionNumberRev"}, nullptr, Store<&Support::revision_>},
            {{"DisplayName"}, nullptr, Store<&Support::display_name_>},
            {{"SubmitError", {"Report"}}, SubmitError},
            {{"UpdateInfo"}, UpdateInfo, OfferUpdate},
            {{"LastReport"}, LastReport},
        };
        return members;
    }

private:
    template <std::string Support::*property>
    static void Store(Support& self, const Arguments& arguments) {
        self.*property = arguments.Text(kNewValue);
    }

    static Variant SubmitError(Support& self, const Arguments& arguments) {
        const std::string version = self.major_ + "." + self.minor_ + "." + self.revision_;
        self.desk_->reports.push_back(
            {self.application_name_, version, self.display_name_, arguments.Text("Report")});
        return {};
    }

    static Variant UpdateInfo(Support& self, const Arguments&) { return self.desk_->update_page; }

    static void OfferUpdate(Support& self, const Arguments& arguments) {
        self.desk_->update_page = arguments.Text(kNewValue);
    }

    static Variant LastReport(Support& self, const Arguments&) {
        return self.desk_->reports.empty() ? "" : self.desk_->reports.back().text;
    }

    std::shared_ptr<SupportDesk> desk_;
    std::string application_name_;
    std::string major_;
    std::string minor_;
    std::string revision_;
    std::string display_name_;
};

}  // namespace

ObjectRef NewSupportComponent(std::shared_ptr<SupportDesk> desk) {
    return std::make_shared<Support>(std::move(desk));
}

}  // namespace keldrin::standin
