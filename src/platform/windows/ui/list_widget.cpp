// The list view's widget. It holds no rows: the window asks for each cell that comes into view.
#include <windows.h>

#include <commctrl.h>

#include <cstddef>

#include "platform/windows/ui/widget.h"
#include "platform/windows/wide.h"

namespace keldrin::ui {
namespace {

class ListWidget : public WidgetOf<ListView> {
public:
    ListWidget(ListView& list, HWND parent)
        : WidgetOf(list, parent, WC_LISTVIEWW,
                   WS_GROUP | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS,
                   WS_EX_CLIENTEDGE) {
        SendMessageW(Handle(), LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                     LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_LABELTIP);
        for (const ListView::Column& column : list.Columns()) {
            std::wstring header = Widen(column.header);
            const LVCOLUMNW description{.mask = LVCF_FMT | LVCF_TEXT,
                                        .fmt = column.right_aligned ? LVCFMT_RIGHT : LVCFMT_LEFT,
                                        .pszText = header.data()};
            Send(Handle(), LVM_INSERTCOLUMNW, list.Columns().size(), &description);
        }
    }

    // Added rows are put off: each new count costs a repaint of the scroll bar.
    void Show(Change change) override {
        if (change != Change::Items) return Widget::Show(change);
        ShowSelected(kEveryRow, false);
        SendMessageW(Handle(), LVM_SETITEMCOUNT, control.Rows().size(), 0);
        ShowSelectionFrom(0);
        InvalidateRect(Handle(), nullptr, TRUE);
    }

    void CatchUp() override {
        const std::size_t shown = ShownRows();
        if (shown == control.Rows().size()) return;
        SendMessageW(Handle(), LVM_SETITEMCOUNT, control.Rows().size(),
                     LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
        ShowSelectionFrom(shown);
    }

    // A list without rows of its own does not report every change of its selection.
    void Collect() override {
        const std::size_t count = ShownRows();
        for (std::size_t row = 0; row < count; ++row) control.MarkSelected(row, false);
        for (auto row = SelectedAfter(kEveryRow); row < count; row = SelectedAfter(row)) {
            control.MarkSelected(row, true);
        }
    }

    Handler OnNotify(NMHDR& notice, LRESULT& answer) override {
        switch (notice.code) {
            case LVN_GETDISPINFOW:
                FillCell(reinterpret_cast<NMLVDISPINFOW&>(notice).item);
                return {};
            case LVN_ODFINDITEMW:
                answer = -1;  // typing a letter looks for no row
                return {};
            case LVN_COLUMNCLICK:
                return [this, column = reinterpret_cast<NMLISTVIEW&>(notice).iSubItem] {
                    Raise(control.on_column_click, static_cast<std::size_t>(column));
                };
            case LVN_KEYDOWN:
                return [this, key = int{reinterpret_cast<NMLVKEYDOWN&>(notice).wVKey}] {
                    Raise(control.on_key_down, key);
                };
            default:
                return {};
        }
    }

private:
    static constexpr auto kEveryRow = static_cast<std::size_t>(-1);

    void Arrange(Scale scale) override {
        Widget::Arrange(scale);
        for (std::size_t column = 0; column < control.Columns().size(); ++column) {
            SendMessageW(Handle(), LVM_SETCOLUMNWIDTH, column,
                         scale.Pixels(control.Columns()[column].width));
        }
    }

    std::size_t ShownRows() const { return SendMessageW(Handle(), LVM_GETITEMCOUNT, 0, 0); }

    void ShowSelectionFrom(std::size_t first) {
        for (std::size_t row = first; row < control.Rows().size(); ++row) {
            if (control.Rows()[row].selected) ShowSelected(row, true);
        }
    }

    std::size_t SelectedAfter(std::size_t row) const {
        return static_cast<int>(SendMessageW(Handle(), LVM_GETNEXTITEM, row, LVNI_SELECTED));
    }

    void ShowSelected(std::size_t row, bool selected) {
        const LVITEMW item{.state = selected ? LVIS_SELECTED : 0U, .stateMask = LVIS_SELECTED};
        Send(Handle(), LVM_SETITEMSTATE, row, &item);
    }

    void FillCell(LVITEMW& cell) const {
        if (!(cell.mask & LVIF_TEXT) || cell.cchTextMax <= 0) return;
        cell.pszText[0] = L'\0';
        if (cell.iItem < 0 || cell.iItem >= std::ssize(control.Rows())) return;
        const ListView::Cells& cells = control.Rows()[cell.iItem].cells;
        if (cell.iSubItem < 0) return;
        lstrcpynW(cell.pszText, Widen(cells[cell.iSubItem]).c_str(), cell.cchTextMax);
    }
};

}  // namespace

std::unique_ptr<Widget> MakeWidget(ListView& list, HWND parent) {
    return std::make_unique<ListWidget>(list, parent);
}

}  // namespace keldrin::ui
