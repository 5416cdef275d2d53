#pragma once
// Registration of the toasts and the pooled particle player, so scenes and templates can name them.

/// Registers MsgTip, UITipsFly and BhvParticle by name.
void RegisterUiKitTipComponents();
