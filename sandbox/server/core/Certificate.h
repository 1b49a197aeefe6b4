#pragma once

#include <memory>
#include <string>

struct evp_pkey_st;
struct x509_st;

namespace Sandbox {

/// A fresh self-signed certificate for the loopback address. Its key never leaves memory.
struct Certificate {
    Certificate();
    std::string Pem() const;

    std::shared_ptr<evp_pkey_st> key;
    std::shared_ptr<x509_st> x509;
};

} // namespace Sandbox
