// The storage cipher and the file store: the input is deciphered and Base64-decoded as
// stored bytes and text, loaded as a plain and as an enciphered store file, and must come
// back unchanged through each encode-decode pair. A std::runtime_error is the documented
// answer to bytes that are not a cipher text, text that is not Base64 and a damaged
// file; anything else, and a pair that changes its input, is a finding.
#include "FuzzSupport.h"
#include "services/DataStoreProcessor.h"
#include "services/GlobalDataHelper.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

template <class F>
void Refusable(F&& call) {
    try {
        call();
    } catch (const std::runtime_error&) {
    }
}

void Expect(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "finding: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::OneInput run;
    const Bytes bytes(data, data + size);
    const std::string_view text = fuzz::Text(data, size);
    Refusable([&] { GlobalDataHelper::Base64Decode(text); });
    Refusable([&] { GlobalDataHelper::Decrypt(bytes); });
    Refusable([&] { DataStoreProcessor::DecryptData(text); });
    Expect(GlobalDataHelper::Base64Decode(GlobalDataHelper::Base64Encode(bytes)) == bytes,
           "Base64 does not give back what it encoded");
    Expect(GlobalDataHelper::Decrypt(GlobalDataHelper::Encrypt(bytes)) == bytes,
           "the cipher does not give back what it enciphered");
    Expect(DataStoreProcessor::DecryptData(DataStoreProcessor::EncryptData(text)) == text,
           "the store's text cipher does not give back what it enciphered");
    const std::filesystem::path file = fuzz::WriteScratch("store/Fuzz.json", text);
    for (const bool enciphered : {false, true}) {
        Refusable([&] { DataStoreProcessor::Load(file, enciphered); });
    }
    return 0;
}
