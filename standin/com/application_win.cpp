#include "application_win.h"

#include <windows.h>

#include "node_link_win.h"
#include "com_object_win.h"
#include "server_lifetime_win.h"

namespace kx::standin {

namespace {

constexpr DISPID kDoScript = 1;
constexpr UINT kDoScriptArgs = 5;
// doScript(script, language, withArguments, undoMode, undoName), in call order.
constexpr VARTYPE kDoScriptTypes[kDoScriptArgs] = {VT_BSTR, VT_I4, VT_ARRAY | VT_UI1, VT_I4,
                                                   VT_BSTR};

std::wstring bstrText(BSTR text) { return std::wstring(text, SysStringLen(text)); }

HRESULT reportUnreachable(EXCEPINFO* exception) {
    if (exception) {
        *exception = EXCEPINFO{};
        exception->bstrSource = SysAllocString(L"KestrixStandin");
        exception->bstrDescription = SysAllocString(L"The script server is not reachable.");
        exception->scode = E_FAIL;
    }
    return DISP_E_EXCEPTION;
}

class Application final : public ComObject<IDispatch> {
public:
    Application() { addServerReference(); }
    ~Application() override { releaseServerReference(); }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info) *info = nullptr;
        return DISP_E_BADINDEX;
    }

    // The first name is the member; any further names would be its parameters, which
    // doScript takes by position only.
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID,
                                            DISPID* ids) override {
        if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
        if (!names || !ids) return E_POINTER;
        HRESULT result = S_OK;
        for (UINT i = 0; i < count; ++i) {
            const bool known = i == 0 && CompareStringOrdinal(names[i], -1, L"doScript", -1,
                                                              TRUE) == CSTR_EQUAL;
            ids[i] = known ? kDoScript : DISPID_UNKNOWN;
            if (!known) result = DISP_E_UNKNOWNNAME;
        }
        return result;
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override {
        if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
        if (id != kDoScript || !(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
        if (!params) return E_INVALIDARG;
        if (params->cNamedArgs != 0) return DISP_E_NONAMEDARGS;
        if (params->cArgs != kDoScriptArgs) return DISP_E_BADPARAMCOUNT;
        // Positional arguments lie in reverse order: the script is the last one.
        const VARIANT* args = params->rgvarg;
        for (UINT n = 0; n < kDoScriptArgs; ++n) {
            const UINT slot = kDoScriptArgs - 1 - n;
            if (V_VT(&args[slot]) != kDoScriptTypes[n]) {
                if (argumentError) *argumentError = slot;
                return DISP_E_TYPEMISMATCH;
            }
        }
        ScriptOutcome outcome;
        if (!runOnNode(bstrText(V_BSTR(&args[4])), bstrText(V_BSTR(&args[0])), outcome)) {
            return reportUnreachable(exception);
        }
        if (result) {
            VariantInit(result);
            if (outcome.isText) {
                V_VT(result) = VT_BSTR;
                V_BSTR(result) = SysAllocStringLen(outcome.text.data(),
                                                   static_cast<UINT>(outcome.text.size()));
                if (!V_BSTR(result)) {
                    V_VT(result) = VT_EMPTY;
                    return E_OUTOFMEMORY;
                }
            }
        }
        return S_OK;
    }

};

}  // namespace

IDispatch* newApplication() { return new Application(); }

}  // namespace kx::standin
