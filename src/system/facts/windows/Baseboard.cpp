#include "system/facts/windows/Baseboard.h"

#include <windows.h>

#include <objbase.h>
#include <oleauto.h>
#include <wbemidl.h>

#include <string>

#include "system/facts/windows/Registry.h"
#include "system/facts/windows/WideText.h"

namespace facts::windowsfacts {
namespace {

// COM on this thread for as long as WMI is asked. A thread already in the other kind of apartment
// (RPC_E_CHANGED_MODE) serves as it is and is left so.
class ComApartment {
public:
    ComApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComApartment() {
        if (SUCCEEDED(result_)) CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    bool usable() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }

private:
    HRESULT result_;
};

// A COM interface released when it goes out of scope.
template <typename Interface>
class Held {
public:
    Held() = default;
    ~Held() {
        if (pointer_) pointer_->Release();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    Interface* operator->() const { return pointer_; }
    Interface* get() const { return pointer_; }
    Interface** out() { return &pointer_; }

private:
    Interface* pointer_ = nullptr;
};

// A BSTR freed when it goes out of scope.
class Text {
public:
    explicit Text(const wchar_t* text) : text_(SysAllocString(text)) {}
    ~Text() { SysFreeString(text_); }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    operator BSTR() const { return text_; }

private:
    BSTR text_;
};

// A text property of a WMI object; empty when it has no text value.
std::string textProperty(IWbemClassObject& object, const wchar_t* name) {
    VARIANT value;
    VariantInit(&value);
    std::string text;
    if (SUCCEEDED(object.Get(name, 0, &value, nullptr, nullptr)) && value.vt == VT_BSTR && value.bstrVal)
        text = utf8(std::wstring_view(value.bstrVal, SysStringLen(value.bstrVal)));
    VariantClear(&value);
    return text;
}

// How long to wait for each board of the answer before giving up on WMI.
constexpr long AnswerTimeoutMilliseconds = 10000;

}  // namespace

std::optional<Board> wmiBaseboard() {
    const ComApartment apartment;
    if (!apartment.usable()) return std::nullopt;
    Held<IWbemLocator> locator;
    if (FAILED(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                                reinterpret_cast<void**>(locator.out()))))
        return std::nullopt;
    Held<IWbemServices> services;
    const Text space(L"ROOT\\CIMV2");
    if (FAILED(locator->ConnectServer(space, nullptr, nullptr, nullptr, 0, nullptr, nullptr, services.out())))
        return std::nullopt;
    // The calls go out as this process's user, which WMI needs in order to answer.
    if (FAILED(CoSetProxyBlanket(services.get(), RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr, RPC_C_AUTHN_LEVEL_CALL,
                                 RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE)))
        return std::nullopt;
    Held<IEnumWbemClassObject> boards;
    const Text language(L"WQL");
    const Text query(L"SELECT Manufacturer, Product FROM Win32_BaseBoard");
    if (FAILED(services->ExecQuery(language, query, WBEM_FLAG_FORWARD_ONLY | WBEM_FLAG_RETURN_IMMEDIATELY, nullptr,
                                   boards.out())))
        return std::nullopt;
    std::optional<Board> last;
    while (true) {
        Held<IWbemClassObject> board;
        ULONG returned = 0;
        if (FAILED(boards->Next(AnswerTimeoutMilliseconds, 1, board.out(), &returned)) || returned == 0) break;
        last = Board{textProperty(*board.get(), L"Manufacturer"), textProperty(*board.get(), L"Product")};
    }
    return last;
}

std::optional<Board> registryBaseboard() {
    constexpr const wchar_t* firmware = L"HARDWARE\\DESCRIPTION\\System\\BIOS";
    const auto manufacturer = machineRegistryText(firmware, L"BaseBoardManufacturer");
    const auto product = machineRegistryText(firmware, L"BaseBoardProduct");
    if (!manufacturer && !product) return std::nullopt;
    return Board{manufacturer.value_or(""), product.value_or("")};
}

std::optional<Board> baseboard() {
    if (auto board = wmiBaseboard()) return board;
    return registryBaseboard();
}

}  // namespace facts::windowsfacts
