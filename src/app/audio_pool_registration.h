#pragma once
// Registration of the app's sound and pool components, so scenes and templates can name them.

/// Registers AudioManager, AudioSourceCtrl, EasyPoolMgr and EffectManager by name.
void RegisterAppAudioComponents();
