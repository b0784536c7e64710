/*
 * Runs a JavaScript script inside InDesign through COM late binding. Each call enters a
 * single-threaded apartment and activates the out-of-process automation server for a ProgID. It
 * then resolves doScript by name, invokes it with five positional arguments, and releases
 * everything before returning. runInInDesign follows that whole path. canActivate stops after
 * activation, as a connection test. The C entry point runScript takes the ProgID from the shared
 * settings' version index and unpacks its two KxText arguments.
 */
#include "script_bridge_win.h"

#include <windows.h>
#include <ole2.h>

#include "host_state.h"
#include "kx_text.h"
#include "progids.h"

namespace kx {

namespace {
// Enumeration values travel as plain VT_I4 longs, because IDispatch arguments carry no enum types.
constexpr LONG kJavaScript = 1246973031;        // ScriptLanguage.JAVASCRIPT
constexpr LONG kFastEntireScript = 1699964501;  // UndoModes.FAST_ENTIRE_SCRIPT
constexpr LCID kUserDefaultLocale = 0x0400;

// The texts come from KxText, whose 32-bit length always fits a BSTR's.
BSTR toBstr(std::u16string_view s) {
    // SysAllocStringLen copies exactly size characters and adds a terminator, so embedded NULs are
    // kept; VariantClear in callDoScript frees each string.
    return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(s.data()), static_cast<UINT>(s.size()));
}

// COM for this call only: the bridge keeps nothing between calls.
class ComScope {
public:
    // The destructor pairs the initialisation on every return path of runInInDesign and
    // canActivate.
    ComScope() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~ComScope() { CoUninitialize(); }
};

IDispatch* activate(std::u16string_view progId) {
    std::u16string id(progId);
    CLSID clsid;
    // The copy into std::u16string supplies the terminating NUL that CLSIDFromProgID needs, which
    // a string_view does not guarantee.
    if (FAILED(CLSIDFromProgID(reinterpret_cast<LPCOLESTR>(id.c_str()), &clsid))) return nullptr;
    IDispatch* app = nullptr;
    // Only an out-of-process server is requested; the returned reference belongs to the caller,
    // which must Release it.
    if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch,
                                reinterpret_cast<void**>(&app))))
        return nullptr;
    return app;
}

std::u16string callDoScript(IDispatch* app, std::u16string_view script, std::u16string_view undoName) {
    OLECHAR name[] = L"doScript";
    LPOLESTR names[] = {name};
    DISPID dispid;
    // doScript is looked up on every call, since nothing is cached; if the lookup fails, the
    // result is empty text.
    if (FAILED(app->GetIDsOfNames(IID_NULL, names, 1, kUserDefaultLocale, &dispid))) return {};

    // Positional arguments lie in reverse order: undoName first, script last.
    VARIANT args[5];
    for (VARIANT& v : args) VariantInit(&v);
    args[4].vt = VT_BSTR;
    args[4].bstrVal = toBstr(script);
    args[3].vt = VT_I4;
    args[3].lVal = kJavaScript;
    args[2].vt = VT_ARRAY | VT_UI1;
    // An empty zero-based byte array is passed as withArguments.
    args[2].parray = SafeArrayCreateVector(VT_UI1, 0, 0);  // withArguments: none
    args[1].vt = VT_I4;
    args[1].lVal = kFastEntireScript;
    args[0].vt = VT_BSTR;
    args[0].bstrVal = toBstr(undoName);

    DISPPARAMS params = {args, nullptr, 5, 0};
    VARIANT result;
    VariantInit(&result);
    // A script error shows only as a result that is not text.
    app->Invoke(dispid, IID_NULL, kUserDefaultLocale, DISPATCH_METHOD, &params, &result, nullptr, nullptr);

    std::u16string text;
    if (result.vt == VT_BSTR && result.bstrVal) {
        const char16_t* s = reinterpret_cast<const char16_t*>(result.bstrVal);
        // Counting to the first NUL, instead of using the BSTR's stored length, gives the cut at
        // the first NUL that the header promises.
        text.assign(s, std::char_traits<char16_t>::length(s));  // up to the first NUL
    }
    VariantClear(&result);
    // Frees both argument BSTRs and the SAFEARRAY created above, whatever Invoke returned.
    for (VARIANT& v : args) VariantClear(&v);
    return text;
}
}  // namespace

std::u16string runInInDesign(std::u16string_view progId, std::u16string_view script,
                             std::u16string_view undoName) {
    ComScope com;
    IDispatch* app = activate(progId);
    if (!app) return {};
    std::u16string text = callDoScript(app, script, undoName);
    app->Release();
    return text;
}

bool canActivate(std::u16string_view progId) {
    ComScope com;
    IDispatch* app = activate(progId);
    if (!app) return false;
    app->Release();
    return true;
}

}  // namespace kx

extern "C" KxText KX_CDECL runScript(const KxText* callPair) {
    using namespace kx;
    // The version index is read at each call, so a changed setting applies to the next script.
    std::u16string_view progId = progIdAt(host().settings.version);
    // callPair[0] is the script text and callPair[1] the undo name.
    return makeText(runInInDesign(progId, view(callPair[0]), view(callPair[1])));
}
