// Playing offline: once the game has all its files, the page registers its
// service worker (service_worker.js, written at build time), which keeps
// this build for the next visits. A newer build's worker is asked to take
// over from here, where no file of this page is still to come.
(function () {
  if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
  function offer(registration) {
    if (registration.waiting) registration.waiting.postMessage('take-over');
  }
  function register() {
    var workers;
    try {
      workers = navigator.serviceWorker;
    } catch (e) {
      // A frame sandboxed without allow-same-origin: online only.
      return;
    }
    if (!workers) return;
    workers.register('service_worker.js').then(function (registration) {
      function watch() {
        var worker = registration.installing;
        if (worker) worker.addEventListener('statechange', function () { offer(registration); });
      }
      offer(registration);
      watch();
      registration.addEventListener('updatefound', watch);
    }, function () {
      // Without a worker the page plays as before, online only.
    });
  }
  var initialized = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function () {
    if (initialized) initialized();
    register();
  };
})();
