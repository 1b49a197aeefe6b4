/*
 * Makes a P-256 key and an X.509 certificate signed with it, both held in memory, and gives out
 * the certificate, without the key, as PEM text.
 */
#include "sandbox/server/core/Certificate.h"

#include "engine/base/Error.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace Sandbox {

namespace {
constexpr long DAY_SECONDS = 24 * 60 * 60;
}

Certificate::Certificate()
    : key(EVP_EC_gen("P-256"), EVP_PKEY_free)
    , x509(X509_new(), X509_free)
{
    X509* made = x509.get();
    X509_set_version(made, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
    // The start lies a day back, so that a clock running somewhat behind still finds the
    // certificate valid.
    X509_gmtime_adj(X509_getm_notBefore(made), -DAY_SECONDS);
    X509_gmtime_adj(X509_getm_notAfter(made), 365 * DAY_SECONDS);
    X509_set_pubkey(made, key.get());

    X509_NAME* name = X509_get_subject_name(made);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("Corvane sandbox"), -1, -1,
                               0);
    X509_set_issuer_name(made, name);

    // Clients check the host they connect to against these names. Adding the extension copies it,
    // so this one must still be freed.
    X509_EXTENSION* addresses =
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    X509_add_ext(made, addresses, -1);
    X509_EXTENSION_free(addresses);

    // The signature covers the fields set above, so it has to come last.
    if (X509_sign(made, key.get(), EVP_sha256()) == 0)
        throw IoError("Cannot make the server's certificate");
}

std::string Certificate::Pem() const
{
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), x509.get());
    // Points into the BIO's own buffer, which the returned string copies before the BIO is freed.
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<size_t>(size)};
}

} // namespace Sandbox
