// Drives KestrixStandin.exe through Wine's real COM the way the host reaches InDesign:
// ProgID -> class id -> local server -> IDispatch "doScript". Needs the node script server
// running and the stand-in registered (kx_standin_start in tools/standin-env.sh).
#include <windows.h>
#include <objbase.h>
#include <oleauto.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

int failures = 0;

void check(bool ok, const char* what, const std::wstring& detail = L"") {
    if (!ok) {
        ++failures;
        fprintf(stderr, "FAIL: %s %ls\n", what, detail.c_str());
    }
}

std::wstring standinPath() {
    wchar_t path[MAX_PATH];
    std::wstring file(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
    return file.replace(file.find_last_of(L'\\') + 1, std::wstring::npos, L"KestrixStandin.exe");
}

// Exit code of `KestrixStandin.exe <arguments>`, or -1 when it cannot start.
long runStandin(const std::wstring& arguments) {
    std::wstring command = L"\"" + standinPath() + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return -1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<long>(code);
}

bool progIdResolves(const wchar_t* progId) {
    CLSID classId;
    return SUCCEEDED(CLSIDFromProgID(progId, &classId));
}

HRESULT activate(const wchar_t* progId, IDispatch** application) {
    *application = nullptr;
    CLSID classId;
    HRESULT result = CLSIDFromProgID(progId, &classId);
    if (FAILED(result)) return result;
    return CoCreateInstance(classId, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch,
                            reinterpret_cast<void**>(application));
}

DISPID doScriptId(IDispatch* application, const wchar_t* name, HRESULT* status) {
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    *status = application->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    return id;
}

// doScript's five positional arguments as the host builds them, in reverse order.
std::vector<VARIANT> doScriptArguments(const std::wstring& script, const std::wstring& undoName) {
    std::vector<VARIANT> args(5);
    for (VARIANT& arg : args) VariantInit(&arg);
    V_VT(&args[0]) = VT_BSTR;
    V_BSTR(&args[0]) = SysAllocStringLen(undoName.data(), static_cast<UINT>(undoName.size()));
    V_VT(&args[1]) = VT_I4;
    V_I4(&args[1]) = 0x65536655;  // UndoModes.FAST_ENTIRE_SCRIPT
    V_VT(&args[2]) = VT_ARRAY | VT_UI1;
    V_ARRAY(&args[2]) = SafeArrayCreateVector(VT_UI1, 0, 0);
    V_VT(&args[3]) = VT_I4;
    V_I4(&args[3]) = 0x4A534C67;  // ScriptLanguage.JAVASCRIPT
    V_VT(&args[4]) = VT_BSTR;
    V_BSTR(&args[4]) = SysAllocStringLen(script.data(), static_cast<UINT>(script.size()));
    return args;
}

HRESULT invoke(IDispatch* application, std::vector<VARIANT>& args, VARIANT* result,
               UINT* argumentError = nullptr) {
    HRESULT status;
    const DISPID id = doScriptId(application, L"doScript", &status);
    if (FAILED(status)) return status;
    DISPPARAMS params{args.data(), nullptr, static_cast<UINT>(args.size()), 0};
    VariantInit(result);
    status = application->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params,
                                 result, nullptr, argumentError);
    for (VARIANT& arg : args) VariantClear(&arg);
    return status;
}

// The script's last value: a string comes back exactly, NULs included; the rest as empty.
void testScriptResults(IDispatch* application) {
    struct Case {
        std::wstring script;
        VARTYPE type;
        std::wstring text;
    };
    const Case cases[] = {
        {L"var a = 'kest'; a + 'rix'", VT_BSTR, L"kestrix"},
        {L"'排版' + '\\u5B57'", VT_BSTR, L"排版字"},
        {L"'a\\u0000b'", VT_BSTR, std::wstring(L"a\0b", 3)},
        {L"''", VT_BSTR, L""},
        {L"6 * 7", VT_EMPTY, L""},
        {L"true", VT_EMPTY, L""},
        {L"undefined", VT_EMPTY, L""},
        {L"throw new Error('no')", VT_EMPTY, L""},
    };
    for (const Case& c : cases) {
        std::vector<VARIANT> args = doScriptArguments(c.script, L"Kestrix");
        VARIANT result;
        const HRESULT status = invoke(application, args, &result);
        const bool sameText = V_VT(&result) != VT_BSTR ||
                              std::wstring(V_BSTR(&result), SysStringLen(V_BSTR(&result))) == c.text;
        check(status == S_OK && V_VT(&result) == c.type && sameText, "script result", c.script);
        VariantClear(&result);
    }
}

void testDispatchErrors(IDispatch* application) {
    HRESULT status;
    const DISPID exact = doScriptId(application, L"doScript", &status);
    check(doScriptId(application, L"DOSCRIPT", &status) == exact && status == S_OK,
          "names are case-insensitive");
    doScriptId(application, L"runScript", &status);
    check(status == DISP_E_UNKNOWNNAME, "unknown name");

    std::vector<VARIANT> tooFew = doScriptArguments(L"'x'", L"");
    VariantClear(&tooFew[0]);
    tooFew.erase(tooFew.begin());
    VARIANT result;
    check(invoke(application, tooFew, &result) == DISP_E_BADPARAMCOUNT, "four arguments");

    std::vector<VARIANT> numberScript = doScriptArguments(L"", L"");
    VariantClear(&numberScript[4]);
    V_VT(&numberScript[4]) = VT_I4;
    V_I4(&numberScript[4]) = 1;
    UINT argumentError = 99;
    check(invoke(application, numberScript, &result, &argumentError) == DISP_E_TYPEMISMATCH &&
              argumentError == 4,
          "script that is not a string");
}

// Registering only some ProgIDs: an unregistered one does not resolve, registering it
// makes it reach the server. Leaves the ProgID as registered as it found it.
void testPartialRegistration() {
    const wchar_t* progId = L"InDesign.Application.CS4";
    const bool wasRegistered = progIdResolves(progId);
    check(runStandin(L"/UnregServer InDesign.Application.CS4") == 0, "unregister one");
    check(!progIdResolves(progId), "unregistered ProgID resolves");
    check(progIdResolves(L"InDesign.Application"), "others stay registered");
    check(runStandin(L"/RegServer InDesign.Application.CS4") == 0, "register one");
    check(runStandin(L"/RegServer InDesign.Application.CS4") == 0, "register again");
    check(runStandin(L"/RegServer InDesign.Application.CS3") == 2, "unknown ProgID refused");
    IDispatch* application;
    check(SUCCEEDED(activate(progId, &application)), "activate re-registered ProgID");
    if (application) {
        std::vector<VARIANT> args = doScriptArguments(L"'cs4'", L"");
        VARIANT result;
        check(invoke(application, args, &result) == S_OK && V_VT(&result) == VT_BSTR &&
                  std::wstring(V_BSTR(&result)) == L"cs4",
              "script through re-registered ProgID");
        VariantClear(&result);
        application->Release();
    }
    if (!wasRegistered) runStandin(L"/UnregServer InDesign.Application.CS4");
}

}  // namespace

int main() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IDispatch* application;
    const HRESULT status = activate(L"InDesign.Application", &application);
    check(SUCCEEDED(status), "activate InDesign.Application (is kx_standin_start run?)");
    if (application) {
        testScriptResults(application);
        testDispatchErrors(application);
        application->Release();
    }
    testPartialRegistration();
    CoUninitialize();
    printf("%s (%d failed checks)\n", failures == 0 ? "PASS" : "FAIL", failures);
    return failures == 0 ? 0 : 1;
}
