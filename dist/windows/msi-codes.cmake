# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The codes of the Windows Installer package, which the admin's read-me
# names. The upgrade code is the product's across all its versions; it
# never changes, or a new version would not replace an old one. The
# product code is derived, not drawn: the same version gets the same one in
# every build, another version another one, as a major upgrade needs.
set(MSI_UPGRADE_CODE {AA02ABB1-5AE0-4F8F-88FF-7A3F3515F867})
set(MSI_CODE_NAMESPACE 6d0f7c1e-9b7a-4c52-8f33-2a4be1d07e5c)

function(msi_product_code version out)
    string(UUID code NAMESPACE ${MSI_CODE_NAMESPACE} NAME "product ${version}" TYPE SHA1 UPPER)
    set(${out} "{${code}}" PARENT_SCOPE)
endfunction()
