// The page's first script, run from the top of its head as the page
// arrives (shell.html takes it in whole), so that the game's files are asked
// for at once. While the page's class says "loading" the field says that the
// game is loading; this fetches the game's script and its WebAssembly side by
// side, the WebAssembly compiled as it arrives, shows how much of them has
// come where the server gives their sizes, and then runs the script. A start
// that fails says so on the field, in words, and offers to try again.
var Module = {};
(function () {
  var page = document.documentElement;
  var script = document.getElementById('game-script').content.querySelector('script').getAttribute('src');
  var wasm = script.replace(/\.js$/, '.wasm');
  // Bytes come and bytes expected of each file; NaN where no size is given.
  var files = {};
  files[script] = { received: 0, size: NaN };
  files[wasm] = { received: 0, size: NaN };

  // Runs `show` once the page's elements are there.
  function whenParsed(show) {
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', show);
    else show();
  }

  function showProgress() {
    var bar = document.getElementById('start-progress');
    var received = 0;
    var size = 0;
    for (var name in files) {
      received += files[name].received;
      size += files[name].size;
    }
    if (isNaN(size) || !bar) return;
    bar.max = size;
    bar.value = received;
  }

  // One line for the player, and the same once on the console for whoever
  // looks after the site.
  function fail(reason, command, rest) {
    if (!page.classList.contains('loading')) return;
    page.classList.remove('loading');
    page.classList.add('cannot-start');
    console.error('saucers: could not start: ' + reason + (command ? command + rest : ''));
    whenParsed(function () {
      var line = document.getElementById('start-reason');
      line.textContent = reason;
      if (command) {
        line.appendChild(document.createElement('code')).textContent = command;
        line.appendChild(document.createTextNode(rest));
      }
    });
  }
  whenParsed(function () {
    document.getElementById('try-again').addEventListener('click', function () { location.reload(); });
    showProgress();
  });

  // Browsers fetch nothing for a page opened from disk.
  if (location.protocol === 'file:') {
    fail('Browsers run it only from a web server, not opened as a file: in its folder run ',
         'python3 -m http.server --bind 127.0.0.1', ' and open http://127.0.0.1:8000/ instead.');
    return;
  }
  if (typeof WebAssembly !== 'object') {
    fail('This browser does not run WebAssembly, which the game needs.');
    return;
  }

  // In a frame sandboxed without allow-same-origin the page is a site of
  // its own: its own files are then another site's, which it may read only
  // where their server says so.
  var sandboxed = window.origin === 'null';

  function notArrived(name, why) {
    if (sandboxed && why === 'no answer') {
      fail('Its file ' + name + ' could not be read: the page is in a frame that makes it a site of its own (sandboxed ' +
           'without allow-same-origin), and the server does not let other sites read the game\u2019s files. The site ' +
           'showing the frame can add allow-same-origin to its sandbox, or the server can send the files with ',
           'Access-Control-Allow-Origin: *', '.');
      return;
    }
    fail('Its file ' + name + ' did not arrive (' + why + '); the network or the site may be down.');
  }

  // The response, its body counted as it comes.
  function fetchCounted(name) {
    return fetch(name, { credentials: 'same-origin' }).then(function (response) {
      if (!response.ok) {
        notArrived(name, 'the server answered ' + response.status + (response.statusText ? ' ' + response.statusText : ''));
        return Promise.reject(null);
      }
      var file = files[name];
      var size = Number(response.headers.get('Content-Length'));
      // A compressed answer's length is not what its body gives.
      if (size > 0 && !response.headers.get('Content-Encoding')) file.size = size;
      showProgress();
      if (!response.body || typeof ReadableStream === 'undefined') return response;
      var reader = response.body.getReader();
      var stream = new ReadableStream({
        pull: function (controller) {
          return reader.read().then(function (chunk) {
            if (chunk.done) {
              controller.close();
              return;
            }
            file.received += chunk.value.byteLength;
            showProgress();
            controller.enqueue(chunk.value);
          }, function (error) {
            notArrived(name, 'the connection broke');
            throw error;
          });
        },
        cancel: function (reason) { return reader.cancel(reason); },
      });
      return new Response(stream, { status: response.status, statusText: response.statusText, headers: response.headers });
    }, function () {
      notArrived(name, 'no answer');
      return Promise.reject(null);
    });
  }

  var compiled = fetchCounted(wasm).then(function (response) {
    if (WebAssembly.compileStreaming && /^application\/wasm\b/.test(response.headers.get('Content-Type'))) {
      return WebAssembly.compileStreaming(response);
    }
    return response.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
  });
  // Said at once, not only when the script asks for the instance.
  compiled.catch(whyItStopped);

  function whyItStopped(error) {
    if (error === null) return;
    if (error instanceof WebAssembly.CompileError) {
      fail('Its file ' + wasm + ' is damaged: it does not compile (' + error.message + ').');
    } else if (error instanceof WebAssembly.LinkError) {
      fail('Its files ' + script + ' and ' + wasm + ' are of two different versions, as while the site is being updated.');
    } else {
      fail('It stopped while starting: ' + (error && error.message ? error.message : String(error)) + '.');
    }
  }

  // A module that takes nothing the script offers, or keeps no memory of its
  // own, is another program's, however well it links: the script would read
  // an export that is not there. As good as another version.
  function belongsWith(module, imports) {
    var ownsMemory = WebAssembly.Module.exports(module).some(function (e) { return e.kind === 'memory'; });
    var takes = WebAssembly.Module.imports(module).some(function (i) {
      return !!imports[i.module] && Object.prototype.hasOwnProperty.call(imports[i.module], i.name);
    });
    return ownsMemory && takes;
  }

  // Emscripten's script asks for the instance here instead of fetching the
  // WebAssembly itself.
  Module.instantiateWasm = function (imports, receiveInstance) {
    compiled.then(function (module) {
      if (!belongsWith(module, imports)) throw new WebAssembly.LinkError('not this game\'s WebAssembly');
      return WebAssembly.instantiate(module, imports).then(function (instance) { receiveInstance(instance, module); });
    }).catch(whyItStopped);
    return {};
  };
  Module.onAbort = function (what) { whyItStopped(new Error(what)); };

  function run(source) {
    var element = document.createElement('script');
    element.src = source;
    // An error while the script first runs is the start's; later ones are not.
    window.addEventListener('error', function (event) {
      if (event.filename === element.src && page.classList.contains('loading') &&
          !(typeof ExitStatus === 'function' && event.error instanceof ExitStatus)) {
        whyItStopped(event.error || new Error(event.message));
      }
    });
    element.onerror = function () { notArrived(script, 'it could not be fetched'); };
    document.head.appendChild(element);
  }
  // The worker has a page's files at hand: the script runs from its own
  // address, where the browser keeps its compiled code. From the network it
  // runs from the bytes counted on their way. A sandboxed frame is refused
  // the worker with an exception.
  var fromWorker = false;
  try {
    fromWorker = !!(navigator.serviceWorker && navigator.serviceWorker.controller);
  } catch (e) {
    fromWorker = false;
  }
  if (fromWorker) {
    run(script);
  } else {
    fetchCounted(script).then(function (response) { return response.blob(); }).then(function (code) {
      run(URL.createObjectURL(code));
    }).catch(whyItStopped);
  }
})();
